#include "run/uninstall_log.h"

#include <utility>
#include <vector>

#include "base/text.h"
#include "script/script_module.h"
#include "run/uninstall_log_text.h"
#include "system/file_operations.h"
#include "system/native_files.h"
#include "system/platform.h"
#include "system/registry.h"

namespace {

const char kUninstallList[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// The registry key of the product's entry, or empty text when the name can name none: an empty
// name would address the uninstall list itself. A backslash inside the name would address a key
// further down (and a name of "\" the list again), so each one is written as "/" in the key name;
// registration and removal both go through here and so meet the same key.
std::string UninstallEntryKey(const std::string& entryName) {
  if (entryName.empty()) return "";
  std::string keyName = entryName;
  for (char& ch : keyName)
    if (ch == '\\') ch = '/';
  return kUninstallList + keyName;
}

// Writes the text beside the file and puts it in the file's place in one step, so a failed write
// leaves the earlier file as it was.
void ReplaceFileText(const std::string& path, const std::string& text) {
  const std::string pending = path + ".~new";
  if (!platform::WriteFileContents(pending, text) || !platform::MoveFileOver(pending, path))
    platform::RemoveFile(pending);
}

// Writes the log at `logPath` in `installFolder`, keeping the components of an earlier log there
// where the script asks for that.
void WriteLogFile(const ScriptIni& script, const TListView& components,
                  const std::string& installFolder, const std::string& logPath) {
  const ScriptModule& module = Script();
  if (!module.OverInstall) ForceDeleteFile(logPath);
  CreateFolderPath(installFolder);
  if (!platform::FileExists(logPath) && !platform::WriteFileContents(logPath, "")) return;
  std::string earlierLog;
  if (!platform::ReadFileContents(logPath, earlierLog)) return;

  UninstallLogHeader header;
  header.EntryName = ReadGeneralKey(script, "deinstallname");
  header.UserDefined = ReadGeneralKey(script, "deinstalluserdefined");
  header.InstallFolder = installFolder;
  header.ShortcutFolder = GetVariable("$shortcutdir$");

  std::vector<RecordedComponent> recorded;
  for (const ComponentItem& item : components.Items()) {
    if (!item.Checked) continue;
    RecordedComponent component;
    component.Line = item.Sub(SubValue::SourceLine);
    component.SectionName = LowerAscii(item.Sub(SubValue::UninstallSection));
    script.ReadSection(component.SectionName, component.SectionLines);
    recorded.push_back(std::move(component));
  }
  MergeEarlierComponents(recorded, SplitTextLines(earlierLog), module.VariableTable);
  ReplaceFileText(logPath, UninstallLogText(header, recorded));
}

}  // namespace

std::string WriteUninstallLog(const ScriptIni& script, const TListView& components) {
  // A script line of the installation may have set $instdir$ without its trailing backslash; the
  // log still belongs inside the folder, not beside it.
  const std::string installFolder = AddTrailingBackslash(GetVariable("$instdir$"));
  const std::string logPath = installFolder + "uninst.dat";
  Script().UninstallLogPath = logPath;
  if (Script().MakeUninstaller) WriteLogFile(script, components, installFolder, logPath);
  return logPath;
}

void RegisterUninstaller(const ScriptIni& script, const std::string& logPath) {
  const std::string entryName = ReadGeneralKey(script, "deinstallname");
  const std::string key = UninstallEntryKey(entryName);
  if (key.empty()) return;

  const std::string uninstaller = GetVariable("$windows$") + "Orvanta.exe";
  const std::string running = platform::ExecutablePath();
  // Started as the uninstaller copy itself, the program has nothing to copy, and a copy onto the
  // running file could not replace it anyway.
  if (!EqualsIgnoreCase(running, uninstaller)) CopyFileWithProgress(nullptr, running, uninstaller);

  WriteRegistryValue(key, "DisplayName", entryName, vkString);
  WriteRegistryValue(key, "UninstallString",
                     "\"" + uninstaller + "\" -uninstall \"" + logPath + "\"",
                     vkString);
}

void RemoveUninstallEntry() {
  const std::string key = UninstallEntryKey(Script().ProductName);
  if (!key.empty()) DeleteRegistryEntry(key, "");
}
