/*
 * Both entry points differ only in the switches they pass; the shared helper starts the tool by
 * its full path in the system folder, and its result reaches no caller.
 */
#include "system/server_registration.h"

#include <vector>

#include "base/text.h"
#include "system/platform/files.h"
#include "system/platform/machine_folders.h"
#include "system/platform/processes.h"

namespace {

void RunRegistrationTool(std::vector<std::string> arguments) {
  std::string tool = AddTrailingBackslash(platform::SystemFolder()) + "Regsvr32.exe";
  if (!platform::FileExists(tool)) return;
  platform::StartProgram(tool, arguments, true);
}

}  // namespace

void RegisterServer(const std::string& path) { RunRegistrationTool({"/s", path}); }

void UnregisterServer(const std::string& path) { RunRegistrationTool({"/u", "/s", path}); }
