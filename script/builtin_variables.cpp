/*
 * Fills a script's variable table from the executable's path, the platform's folder calls and two
 * machine-wide registry keys. Registry text is read through MachineText, and RegisteredText adds a
 * second key to try. Folder values get their trailing backslash before they are stored, so a
 * script can append a file name directly.
 */
#include "script/builtin_variables.h"

#include "base/text.h"
#include "script/variables.h"
#include "system/platform/files.h"
#include "system/platform/machine_folders.h"
#include "system/registry.h"

namespace {

const char kCurrentVersion[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const char kNtCurrentVersion[] = "HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

std::string MachineText(const std::string& valueName, const char* key = kCurrentVersion) {
  // std::get throws if the variant holds another type, so the text fallback and vkString belong
  // together. A missing value comes back as the empty fallback.
  return std::get<std::string>(ReadRegistryValue(key, valueName, "", vkString));
}

// The registered owner or organisation. Windows 95-era systems keep them under CurrentVersion;
// NT-based Windows keeps them under its own CurrentVersion, so without that key today's systems
// would offer an empty name.
std::string RegisteredText(const std::string& valueName) {
  const std::string text = MachineText(valueName);
  return text.empty() ? MachineText(valueName, kNtCurrentVersion) : text;
}

}  // namespace

// Keep this order in step with the Set calls below: the names are compared with the table's slots
// by position.
const char* const kBuiltinVariables[11] = {
    "$setupdir$",      "$system$",     "$windows$", "$programs$", "$usercompany$", "$username$",
    "$startmenuprog$", "$startmenu$", "$sendto$",  "$desktop$",  "$startup$"};

void InitBuiltinVariables(TVariableTable& variables) {
  variables.Set("$setupdir$", AddTrailingBackslash(FolderPart(platform::ExecutablePath())));
  variables.Set("$system$", AddTrailingBackslash(platform::SystemFolder()));
  variables.Set("$windows$", AddTrailingBackslash(platform::WindowsFolder()));

  // ProgramFilesPath often holds an unexpanded "%ProgramFiles%"; only a real folder counts.
  std::string programs = MachineText("ProgramFilesPath");
  // ProgramFilesDir is taken without a folder check. If it is missing too, $programs$ is empty and
  // "$programs$demo" expands to "demo".
  if (programs.empty() || !platform::DirectoryExists(programs))
    programs = MachineText("ProgramFilesDir");
  variables.Set("$programs$", AddTrailingBackslash(programs));

  variables.Set("$usercompany$", RegisteredText("RegisteredOrganization"));
  variables.Set("$username$", RegisteredText("RegisteredOwner"));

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
    variables.Set(entry.name, AddTrailingBackslash(platform::ShellFolderPath(entry.folder)));
}
