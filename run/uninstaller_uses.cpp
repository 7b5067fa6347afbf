#include "run/uninstaller_uses.h"

#include <vector>

#include "base/text.h"
#include "run/shared_releases.h"
#include "run/uninstall_entry.h"
#include "system/known_folders.h"
#include "system/program_removal.h"
#include "system/registry.h"
#include "system/shared_files.h"

namespace {

// The entry's mark that its use of the copy is counted.
const char kUseValue[] = "UninstallerUseCounted";

bool HoldsCountedUse(const std::string& entryKey, const std::string& copy) {
  int32_t mark = 0;
  VariantToInt(ReadRegistryValue(entryKey, kUseValue, int32_t{0}, vkInteger), mark);
  return mark == 1 && !ReleaseRecorded(entryKey, copy);
}

// The program an entry's command starts: the quoted text at its start, or its first word.
std::string ProgramOfCommand(const std::string& command) {
  if (!command.empty() && command[0] == '"') return command.substr(1, command.find('"', 1) - 1);
  return command.substr(0, command.find(' '));
}

bool AnyEntryStarts(const std::string& program) {
  for (const std::string& keyName : RegistrySubkeys(kUninstallListKey)) {
    const std::string command = VariantToText(ReadRegistryValue(
        kUninstallListKey + ("\\" + keyName), "UninstallString", std::string(), vkString));
    if (PathKey(ProgramOfCommand(command)) == PathKey(program)) return true;
  }
  return false;
}

}  // namespace

std::string UninstallerCopyPath(const TVariableTable& variables) {
  return variables.Get("$windows$") + "Orvanta.exe";
}

void CountUninstallerUse(const std::string& entryKey, const TVariableTable& variables) {
  const std::string copy = UninstallerCopyPath(variables);
  if (HoldsCountedUse(entryKey, copy)) return;
  // Marked first: a run killed in between leaves a use uncounted, which the entry itself still
  // guards, rather than one counted that nothing would count down.
  WriteRegistryValue(entryKey, kUseValue, int32_t{1}, vkInteger);
  AddSharedFile(copy);
}

void ReleaseUninstallerUse(const std::string& entryKey, const TVariableTable& variables) {
  const std::string copy = UninstallerCopyPath(variables);
  if (HoldsCountedUse(entryKey, copy) && RecordFirstRelease(entryKey, copy))
    ReleaseOwnSharedFile(copy);
}

Outcome RemoveUnusedUninstaller(const TVariableTable& variables) {
  const std::string copy = UninstallerCopyPath(variables);
  if (!SharedFileUncounted(copy) || AnyEntryStarts(copy)) return Done();
  return RemoveProgramFile(copy);
}
