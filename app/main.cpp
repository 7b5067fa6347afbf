// The process entry: chooses the run from the command line. Failures that end a run travel here as
// exceptions and nowhere else; they are shown and end the process with exit code 1.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "base/text.h"
#include "script/script_ini.h"
#include "script/script_module.h"
#include "system/platform.h"

namespace {

std::string FolderOf(const std::string& path) {
  size_t cut = path.find_last_of("\\:");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// Until the wizard exists, messages go to the console, one line per carriage return.
void PrintMessage(const std::string& title, const std::string& text, FILE* stream) {
  std::string lines = text;
  for (char& c : lines)
    if (c == '\r') c = '\n';
  std::fprintf(stream, "%s: %s", title.c_str(), lines.c_str());
  if (lines.empty() || lines.back() != '\n') std::fputc('\n', stream);
}

int Run(const std::vector<std::string>& arguments) {
  ResetScriptModule();
  const std::string defaultScript =
      AddTrailingBackslash(FolderOf(platform::ExecutablePath())) + "install.dat";
  ScriptChoice choice = ChooseScript(arguments, defaultScript, platform::FileExists);
  if (choice.mode == RunMode::Usage) {
    PrintMessage(kUsageTitle, kUsageText, stdout);
    Script().StopRequested = true;
    return 0;
  }
  Script().UninstallMode = choice.mode == RunMode::Uninstall;
  ScriptIni ini(choice.scriptPath);
  CheckScriptVersion(ini);
  Script().ProductName = ReadGeneralKey(ini, "name");
  std::printf("%s Setup: %s\n", Script().ProductName.c_str(), choice.scriptPath.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& failure) {
    PrintMessage("Error", failure.what(), stderr);
    return 1;
  }
}
