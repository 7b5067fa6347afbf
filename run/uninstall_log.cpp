#include "run/uninstall_log.h"

#include <utility>
#include <vector>

#include "base/codepage.h"
#include "base/text.h"
#include "run/log_integrity.h"
#include "run/shared_releases.h"
#include "run/uninstall_entry.h"
#include "run/uninstall_log_text.h"
#include "run/uninstaller_uses.h"
#include "script/section_reader.h"
#include "system/file_operations.h"
#include "system/in_progress_name.h"
#include "system/known_folders.h"
#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "system/registry.h"
#include "system/setup_source.h"

namespace {

// The registry key of the product's entry, or empty text when the name can name none: an empty
// name would address the uninstall list itself. Registration and removal both go through here and
// so meet the same key.
std::string UninstallEntryKey(const std::string& entryName) {
  if (entryName.empty()) return "";
  return kUninstallListKey + ("\\" + UninstallEntryKeyName(entryName));
}

// Writes the text beside the file and puts it in the file's place in one step, so a failed or
// interrupted write leaves the earlier file as it was.
Outcome ReplaceFileText(const std::string& path, const std::string& text) {
  // Named as a copy in progress is, so that deleting the log also clears what a killed write left.
  const std::string pending = InProgressPath(path, 0);
  if (platform::WriteFileContents(pending, text) && platform::MoveFileOver(pending, path))
    return Done();
  const Outcome why = FailedNow();
  platform::RemoveFile(pending);
  return why;
}

std::string LogPathIn(const std::string& installFolder) { return installFolder + "uninst.dat"; }

// A script line of the installation may have set $instdir$ without its trailing backslash; the
// log still belongs inside the folder, not beside it.
std::string InstallFolder(const TVariableTable& variables) {
  return AddTrailingBackslash(variables.Get("$instdir$"));
}

// Puts the log that stood at `earlier.Path` back as it was, once the run's log goes elsewhere.
void PutBack(const EarlierLog& earlier) {
  if (earlier.Existed)
    ReplaceFileText(earlier.Path, earlier.Text);
  else
    platform::RemoveFile(earlier.Path);
}

// The log file's bytes for this run: the script's header and ticked components, then the
// components of `earlierText` (the earlier log file's bytes) not installed again.
std::string LogFileBytes(const ScriptIni& script, const TListView& components,
                         const TVariableTable& variables, const std::string& installFolder,
                         const std::string& earlierText, const InstalledPaths& made) {
  UninstallLogHeader header;
  header.Installed = made.Lines();
  header.EntryName = ReadGeneralKey(script, "deinstallname", variables);
  header.UserDefined = ReadGeneralKey(script, "deinstalluserdefined", variables);
  header.InstallFolder = installFolder;
  header.ShortcutFolder = variables.Get("$shortcutdir$");

  std::vector<RecordedComponent> recorded;
  for (const ComponentItem& item : components.Items()) {
    if (!item.Checked) continue;
    RecordedComponent component;
    component.Line = item.SourceLine;
    component.SectionName = LowerAscii(item.UninstallSection);
    script.ReadSection(component.SectionName, component.SectionLines);
    recorded.push_back(std::move(component));
  }
  MergeEarlierComponents(recorded, SplitTextLines(TextOfFile(earlierText)), variables);
  return UninstallLogBytes(UninstallLogText(header, recorded));
}

}  // namespace

EarlierLog TakeEarlierLog(const TVariableTable& variables) {
  EarlierLog earlier;
  earlier.Path = LogPathIn(InstallFolder(variables));
  earlier.Existed = platform::ReadFileContents(earlier.Path, earlier.Text);
  const std::vector<std::string> entries = earlier.Existed ? EntriesOfLog(earlier.Path)
                                                           : std::vector<std::string>();
  if (entries.empty()) return earlier;
  const InstalledPaths recorded =
      InstalledPaths::FromLines(SectionLinesFromText(TextOfFile(earlier.Text), kInstalledPathsSection));
  for (const std::string& file : recorded.SharedUses())
    if (!ReleaseRecorded(entries.front(), file)) earlier.SharedHeld.AddSharedUse(file);
  return earlier;
}

WrittenLog WriteUninstallLog(const ScriptIni& script, const TListView& components,
                             const TVariableTable& variables, UninstallerSettings settings,
                             const EarlierLog& earlier, const InstalledPaths& made) {
  const std::string installFolder = InstallFolder(variables);
  const std::string logPath = LogPathIn(installFolder);
  if (!settings.MakeUninstaller) return {logPath, Done()};

  // Without the script's leave to merge, a new log replaces whatever log stood there.
  const bool samePlace = logPath == earlier.Path;
  const EarlierLog here = samePlace ? earlier : TakeEarlierLog(variables);
  const std::string earlierText = settings.OverInstall ? here.Text : std::string();
  InstalledPaths allMade = InstalledPaths::FromLines(
      SectionLinesFromText(TextOfFile(here.Text), kInstalledPathsSection));
  // Of the uses the earlier log records, only those the product still holds go on.
  allMade.ForgetSharedUses();
  allMade.Merge(here.SharedHeld);
  allMade.Merge(made);
  CreateFolderPath(installFolder);
  const std::string bytes =
      LogFileBytes(script, components, variables, installFolder, earlierText, allMade);
  VouchForBoth(logPath, bytes);
  const Outcome written = ReplaceFileText(logPath, bytes);
  if (written && !samePlace && !earlier.Path.empty()) PutBack(earlier);
  return {logPath, written};
}

WrittenLog WriteUninstallLog(const ScriptIni& script, const TListView& components,
                             const TVariableTable& variables, UninstallerSettings settings) {
  return WriteUninstallLog(script, components, variables, settings, TakeEarlierLog(variables));
}

void RegisterUninstaller(const ScriptIni& script, const TListView& components,
                         const TVariableTable& variables, const std::string& logPath,
                         std::vector<OperationFailure>& failures) {
  const std::string entryName = ReadGeneralKey(script, "deinstallname", variables);
  const std::string key = UninstallEntryKey(entryName);
  if (key.empty()) return;
  const auto record = [&failures](const std::string& what, Outcome outcome) {
    RecordFailure(failures, "uninstaller", what, outcome);
  };

  const std::string uninstaller = UninstallerCopyPath(variables);
  const std::string running = platform::ExecutablePath();
  // Started as the uninstaller copy itself, the program has nothing to copy, and a copy onto the
  // running file could not replace it anyway.
  if (!EqualsIgnoreCase(running, uninstaller))
    record(uninstaller,
           CopyFileStart(nullptr, running, uninstaller, SetupFiles().ProgramLength()));
  // An entry whose command starts no program would be a product nobody can remove.
  if (!platform::FileExists(uninstaller)) return;
  std::vector<EntryValue> values =
      UninstallEntryValues(script, components, variables, entryName, uninstaller, logPath,
                           TodayAsYyyymmdd());
  // The digest of the log goes first: an entry never runs a log it does not vouch for.
  std::string log;
  if (platform::ReadFileContents(logPath, log))
    values.insert(values.begin(), {kLogDigestValue, UninstallLogDigest(log), vkString});
  const std::vector<Outcome> written = WriteRegistryValues(key, values);
  for (size_t i = 0; i < values.size(); ++i) record(key + "," + values[i].Name, written[i]);
  CountUninstallerUse(key, variables);
  // This installation counted its shared files up again: an earlier uninstall's count-downs no
  // longer stand.
  ForgetReleases(key);
}

InstalledPaths InstalledPathsOf(const ScriptIni& script) {
  std::vector<std::string> lines;
  script.ReadSection(kInstalledPathsSection, lines);
  return InstalledPaths::FromLines(lines);
}

namespace {

// The log an entry's command runs: the quoted text after "-uninstall ", as RegisterUninstaller
// writes it; empty for any other command.
std::string LogOfCommand(const std::string& command) {
  const std::string marker = "-uninstall \"";
  const size_t at = LowerAscii(command).find(marker);
  if (at == std::string::npos) return "";
  const size_t begin = at + marker.size();
  const size_t end = command.find('"', begin);
  return end == std::string::npos ? "" : command.substr(begin, end - begin);
}

}  // namespace

std::vector<std::string> EntriesOfLog(const std::string& logPath) {
  std::vector<std::string> keys;
  for (const std::string& keyName : RegistrySubkeys(kUninstallListKey)) {
    const std::string key = kUninstallListKey + ("\\" + keyName);
    const std::string command =
        std::get<std::string>(ReadRegistryValue(key, "UninstallString", "", vkString));
    const std::string log = LogOfCommand(command);
    if (!log.empty() && PathKey(log) == PathKey(logPath)) keys.push_back(key);
  }
  return keys;
}

std::vector<std::string> RemoveEntriesOfLog(const std::string& logPath,
                                            const TVariableTable& variables) {
  std::vector<std::string> names;
  for (const std::string& key : EntriesOfLog(logPath)) {
    const std::string keyName = key.substr(key.rfind('\\') + 1);
    const std::string shown =
        std::get<std::string>(ReadRegistryValue(key, "DisplayName", keyName, vkString));
    ReleaseUninstallerUse(key, variables);
    DeleteRegistryEntry(key, "");
    names.push_back(shown.empty() ? keyName : shown);
  }
  if (!names.empty()) RemoveUnusedUninstaller(variables);
  return names;
}

void RemoveUninstallEntry(const std::string& productName, const TVariableTable& variables) {
  const std::string key = UninstallEntryKey(productName);
  if (key.empty()) return;
  ReleaseUninstallerUse(key, variables);
  DeleteRegistryEntry(key, "");
}
