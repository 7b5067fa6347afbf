#include "run/uninstall_log.h"

#include <utility>
#include <vector>

#include "base/text.h"
#include "script/script_module.h"
#include "run/uninstall_entry.h"
#include "run/uninstall_log_text.h"
#include "system/file_operations.h"
#include "system/native_files.h"
#include "system/platform.h"
#include "system/registry.h"
#include "system/setup_source.h"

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

// Writes the text beside the file and puts it in the file's place in one step, so a failed or
// interrupted write leaves the earlier file as it was.
Outcome ReplaceFileText(const std::string& path, const std::string& text) {
  const std::string pending = path + ".~new";
  if (platform::WriteFileContents(pending, text) && platform::MoveFileOver(pending, path))
    return Done();
  const Outcome why = FailedNow();
  platform::RemoveFile(pending);
  return why;
}

std::string LogPathIn(const std::string& installFolder) { return installFolder + "uninst.dat"; }

// A script line of the installation may have set $instdir$ without its trailing backslash; the
// log still belongs inside the folder, not beside it.
std::string InstallFolder() { return AddTrailingBackslash(GetVariable("$instdir$")); }

// Puts the log that stood at `earlier.Path` back as it was, once the run's log goes elsewhere.
void PutBack(const EarlierLog& earlier) {
  if (earlier.Existed)
    ReplaceFileText(earlier.Path, earlier.Text);
  else
    platform::RemoveFile(earlier.Path);
}

// The log text of this run: the script's header and ticked components, then the components of
// `earlierText` not installed again.
std::string LogText(const ScriptIni& script, const TListView& components,
                    const std::string& installFolder, const std::string& earlierText) {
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
  MergeEarlierComponents(recorded, SplitTextLines(earlierText), Script().VariableTable);
  return UninstallLogText(header, recorded);
}

}  // namespace

EarlierLog TakeEarlierLog() {
  EarlierLog earlier;
  earlier.Path = LogPathIn(InstallFolder());
  earlier.Existed = platform::ReadFileContents(earlier.Path, earlier.Text);
  return earlier;
}

Outcome WriteUninstallLog(const ScriptIni& script, const TListView& components,
                          const EarlierLog& earlier) {
  const std::string installFolder = InstallFolder();
  const std::string logPath = LogPathIn(installFolder);
  Script().UninstallLogPath = logPath;
  if (!Script().MakeUninstaller) return Done();

  // Without the script's leave to merge, a new log replaces whatever log stood there.
  const bool samePlace = logPath == earlier.Path;
  std::string earlierText;
  if (Script().OverInstall) earlierText = samePlace ? earlier.Text : TakeEarlierLog().Text;
  CreateFolderPath(installFolder);
  const Outcome written =
      ReplaceFileText(logPath, LogText(script, components, installFolder, earlierText));
  if (written && !samePlace && !earlier.Path.empty()) PutBack(earlier);
  return written;
}

Outcome WriteUninstallLog(const ScriptIni& script, const TListView& components) {
  return WriteUninstallLog(script, components, TakeEarlierLog());
}

void RegisterUninstaller(const ScriptIni& script, const TListView& components,
                         const std::string& logPath, std::vector<OperationFailure>& failures) {
  const std::string entryName = ReadGeneralKey(script, "deinstallname");
  const std::string key = UninstallEntryKey(entryName);
  if (key.empty()) return;
  const auto record = [&failures](const std::string& what, Outcome outcome) {
    RecordFailure(failures, "uninstaller", what, outcome);
  };

  const std::string uninstaller = GetVariable("$windows$") + "Orvanta.exe";
  const std::string running = platform::ExecutablePath();
  // Started as the uninstaller copy itself, the program has nothing to copy, and a copy onto the
  // running file could not replace it anyway.
  if (!EqualsIgnoreCase(running, uninstaller))
    record(uninstaller,
           CopyFileStart(nullptr, running, uninstaller, SetupFiles().ProgramLength()));
  for (const EntryValue& value :
       UninstallEntryValues(script, components, entryName, uninstaller, logPath, TodayAsYyyymmdd()))
    record(key + "," + value.Name, WriteRegistryValue(key, value.Name, value.Value, value.Kind));
}

void RemoveUninstallEntry() {
  const std::string key = UninstallEntryKey(Script().ProductName);
  if (!key.empty()) DeleteRegistryEntry(key, "");
}
