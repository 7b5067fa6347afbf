#include "script/builtin_variables.h"

#include "base/text.h"
#include "script/script_module.h"
#include "system/platform.h"
#include "system/platform_folders.h"
#include "system/registry.h"

namespace {

const char kCurrentVersion[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

std::string MachineText(const std::string& valueName) {
  return std::get<std::string>(ReadRegistryValue(kCurrentVersion, valueName, "", vkString));
}

}  // namespace

const char* const kBuiltinVariables[11] = {
    "$setupdir$",      "$system$",     "$windows$", "$programs$", "$usercompany$", "$username$",
    "$startmenuprog$", "$startmenu$", "$sendto$",  "$desktop$",  "$startup$"};

void InitBuiltinVariables() {
  SetVariable("$setupdir$", AddTrailingBackslash(FolderPart(platform::ExecutablePath())));
  SetVariable("$system$", AddTrailingBackslash(platform::SystemFolder()));
  SetVariable("$windows$", AddTrailingBackslash(platform::WindowsFolder()));

  // ProgramFilesPath often holds an unexpanded "%ProgramFiles%"; only a real folder counts.
  std::string programs = MachineText("ProgramFilesPath");
  if (programs.empty() || !platform::DirectoryExists(programs))
    programs = MachineText("ProgramFilesDir");
  SetVariable("$programs$", AddTrailingBackslash(programs));

  SetVariable("$usercompany$", MachineText("RegisteredOrganization"));
  SetVariable("$username$", MachineText("RegisteredOwner"));

  const struct {
    const char* name;
    platform::ShellFolder folder;
  } shellFolders[] = {
      {"$startmenuprog$", platform::ShellFolder::Programs},
      {"$startmenu$", platform::ShellFolder::StartMenu},
      {"$sendto$", platform::ShellFolder::SendTo},
      {"$desktop$", platform::ShellFolder::Desktop},
      {"$startup$", platform::ShellFolder::Startup},
  };
  for (const auto& entry : shellFolders)
    SetVariable(entry.name, AddTrailingBackslash(platform::ShellFolderPath(entry.folder)));
}
