#include "script/command_interpreter.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <variant>

#include "base/text.h"
#include "script/command_table.h"
#include "script/script_error.h"
#include "system/application.h"
#include "system/file_operations.h"
#include "system/ini_values.h"
#include "system/installed_tree_removal.h"
#include "system/known_folders.h"
#include "system/platform/files.h"
#include "system/platform/processes.h"
#include "system/registry.h"
#include "system/setup_source.h"
#include "system/server_registration.h"
#include "system/shared_files.h"
#include "system/shell_link.h"
#include "system/value_kind.h"
#include "system/versions.h"

namespace {

bool Flag(const std::string& field) { return field == "1"; }

void ShowError(const std::string& text) {
  App().ShowMessage(StandardMessage(MessageKind::Error, text, MessageButtons::Ok));
}

// The value types of the INI and registry commands.
enum class TypeWord { Str, Int, Bol, Unknown };

TypeWord TypeOf(const std::string& word) {
  const std::string lowered = LowerAscii(word);
  if (lowered == "str") return TypeWord::Str;
  if (lowered == "int") return TypeWord::Int;
  if (lowered == "bol") return TypeWord::Bol;
  return TypeWord::Unknown;
}

// Adds the operation of `line` on `what` to the run's failures when it did not happen. A value is
// named by its fields as the line gives them, comma-separated ("HKCU\Software\Tool,Path").
void Record(RunContext& run, const ScriptLine& line, const std::string& what, Outcome outcome) {
  RecordFailure(run.Failures, CommandWord(line.Word), what, outcome);
}

// Writes `text` through `write` as the type word asks; an unknown type word writes nothing, which
// is no failure of the write. The text is lent to the written value, not copied into it.
Outcome WriteTyped(TypeWord type, std::string& text,
                   const std::function<Outcome(const Variant&, ValueKind)>& write) {
  if (type == TypeWord::Unknown) return Done();
  if (type == TypeWord::Int) return write(RequireInt(text), vkInteger);
  Variant value(std::move(text));
  const Outcome written = write(value, vkString);
  text = std::move(std::get<std::string>(value));
  return written;
}

// Reads through `read` as the type word asks: "int" gives decimal text, "bol" defaults to "0",
// an unknown type word gives empty text.
std::string ReadTyped(TypeWord type, const std::function<Variant(const Variant&, ValueKind)>& read) {
  switch (type) {
    case TypeWord::Str: return VariantToText(read(std::string(), vkString));
    case TypeWord::Int: return VariantToText(read(int32_t{0}, vkInteger));
    case TypeWord::Bol: return VariantToText(read(std::string("0"), vkString));
    case TypeWord::Unknown: break;
  }
  return "";
}

// The comparison of iniread and regread: mode 1 replaces a result equal to the comparison text,
// mode 2 one that differs; then the error text and the stop flag take effect.
template <typename Name>
std::string Compared(const std::string& result, const ScriptLine& line, const RunContext& run) {
  const int32_t mode = RequireInt(line.Field(Name::ComparisonMode));
  const bool equal = EqualsIgnoreCase(result, line.Field(Name::ComparisonText));
  if (!((mode == 1 && equal) || (mode == 2 && !equal))) return result;
  if (!line.Field(Name::ErrorText).empty()) ShowError(line.Field(Name::ErrorText));
  if (Flag(line.Field(Name::StopFlag))) run.StopRequested = true;
  return line.Field(Name::Replacement);
}

void Tell(const RunContext& run, const std::string& text) {
  if (run.Tell) run.Tell(text);
}

// The folders that making `folder` would create, when the run keeps a record of what it makes.
std::vector<std::string> FoldersToRecord(const RunContext& run, std::string_view folder) {
  return run.Made ? InstalledPaths::MissingFolders(std::string(folder))
                  : std::vector<std::string>();
}

// The file of RecordMade for an operation that made none, named so that a choice between it and
// a made file's path copies neither.
const std::string kNothingMade;

// Adds to the run's record the folders of `missing` that exist now, and `file` when it is not
// empty.
void RecordMade(const RunContext& run, const std::vector<std::string>& missing,
                const std::string& file) {
  if (!run.Made) return;
  run.Made->AddExistingFolders(missing);
  run.Made->AddFile(file);
}

std::string Link(const ScriptLine& line, RunContext& run) {
  const std::string folder = FolderPart(line.Field(LinkField::LinkFile));
  const std::vector<std::string> missing = FoldersToRecord(run, folder);
  CreateFolderPath(folder);
  TShellLink link;
  link.LinkFile = line.Field(LinkField::LinkFile);
  link.Description = line.Field(LinkField::Description);
  link.Target = line.Field(LinkField::Target);
  link.Arguments = line.Field(LinkField::Arguments);
  link.WorkingDirectory = line.Field(LinkField::WorkingFolder);
  link.IconFile = line.Field(LinkField::IconFile);
  link.IconIndex = RequireInt(line.Field(LinkField::IconIndex));
  const std::string& state = line.Field(LinkField::WindowState);
  link.ShowMode = state == "0" ? 1 : state == "2" ? 2 : 0;
  const std::string& hotKey = line.Field(LinkField::HotKey);
  link.HotKey = static_cast<uint16_t>(hotKey.empty() ? 0 : RequireInt(hotKey));
  const Outcome created = CreateShellLink(link);
  Record(run, line, link.LinkFile, created);
  RecordMade(run, missing, created ? link.LinkFile : kNothingMade);
  return line.Head();
}

std::string Quit(const ScriptLine& line, const RunContext& run) {
  run.StopRequested = true;
  App().CloseMainForm();
  return line.Head();
}

// Only the rules 1 to 3 look at an existing destination; any other rule copies over it, so the
// destination is not looked up for them.
bool CopyAllowed(const std::string& source, const std::string& destination,
                 const std::string& rule) {
  if (rule != "1" && rule != "2" && rule != "3") return true;
  if (!platform::FileExists(destination)) return true;
  if (rule == "1") return CompareFileVersions(destination, source) == kFirstVersionOlder;
  if (rule == "2") return false;
  return App().ShowMessage(StandardMessage(MessageKind::Confirmation,
                                           "Overwrite file " + destination + "?",
                                           MessageButtons::YesNo)) != MessageAnswer::No;
}

// Makes the destination's folder, unless the latest copy went into it, and copies. A copy that
// fails names the source when that is what is missing, else the destination. True when copied.
// The folder is a view into the destination: most copies go where the one before went, and only
// compare it.
bool CopyIntoFolder(const ScriptLine& line, const std::string& source,
                    const std::string& destination, std::string_view folder, RunContext& run) {
  const bool known = !folder.empty() && folder == run.FolderCopiedInto;
  if (!known) CreateFolderPath(std::string(folder));
  Outcome copied = CopyFileWithProgress(run.CopyProgress, source, destination);
  if (!copied && known && !platform::DirectoryExists(std::string(folder))) {
    CreateFolderPath(std::string(folder));
    copied = CopyFileWithProgress(run.CopyProgress, source, destination);
  }
  // Assigned in place: the folder it held has room for the next one, most often the same.
  if (copied)
    run.FolderCopiedInto.assign(folder);
  else
    run.FolderCopiedInto.clear();
  if (!copied) Record(run, line, SetupFiles().FileExists(source) ? destination : source, copied);
  return static_cast<bool>(copied);
}

// Counts the use of a shared file that a copy makes, unless the product holds one already, from
// an earlier installation or an earlier line of this run; the log records it either way.
void CountSharedUse(const std::string& file, const RunContext& run) {
  const bool held = run.SharedHeld && (run.SharedHeld->HasSharedUse(file) ||
                                       (run.Made && run.Made->HasSharedUse(file)));
  if (!held) AddSharedFile(file);
  if (run.Made) run.Made->AddSharedUse(file);
}

std::string CopyFile(ScriptLine& line, RunContext& run) {
  const std::string& source = line.Field(CopyFileField::Source);
  const std::string& destination = line.Field(CopyFileField::Destination);
  const std::string_view folder = FolderPartOf(destination);
  const std::vector<std::string> missing = FoldersToRecord(run, folder);
  const bool copied = CopyAllowed(source, destination, line.Field(CopyFileField::OverwriteRule)) &&
                      CopyIntoFolder(line, source, destination, folder, run);
  RecordMade(run, missing, copied ? destination : kNothingMade);
  if (Flag(line.Field(CopyFileField::RegisterFlag))) RegisterServer(destination);
  if (Flag(line.Field(CopyFileField::SharedFlag))) CountSharedUse(destination, run);
  // The line is done with: its destination, the line's result, is handed over, not copied.
  return line.TakeField(CopyFileField::Destination);
}

std::string ShellExec(const ScriptLine& line, RunContext& run) {
  const std::string& file = line.Field(ShellExecField::File);
  const std::string program = SetupFiles().PathToOpen(file);
  if (!platform::ShellOpen(program, line.Field(ShellExecField::Parameters), FolderPart(program))) {
    Record(run, line, file, FailedNow());
    const std::string& errorText = line.Field(ShellExecField::ErrorText);
    if (!errorText.empty()) ShowError(errorText);
    if (Flag(line.Field(ShellExecField::StopFlag))) run.StopRequested = true;
  }
  return file;
}

bool IsRunningLog(const RunContext& run, const std::string& path) {
  return !run.RunningLog.empty() && PathKey(path) == PathKey(run.RunningLog);
}

// A folder removal that left its folder for the running log alone is tried again once the log is
// gone.
void WaitForRunningLog(RunContext& run, const ScriptLine& line, const std::string& folder) {
  if (run.RunningLog.empty() || !platform::FileExists(run.RunningLog)) return;
  const std::string inside = PathKey(folder) + "\\";
  if (PathKey(run.RunningLog).compare(0, inside.size(), inside) != 0) return;
  if (platform::DirectoryExists(folder)) run.AfterRunningLog.push_back(line);
}

std::string DelFile(const ScriptLine& line, RunContext& run) {
  const std::string& file = line.Field(DelFileField::File);
  if (IsRunningLog(run, file)) {
    run.RunningLogToGo = true;
    return file;
  }
  if (Flag(line.Field(DelFileField::SharedFlag))) {
    // A use is counted down once however often the uninstall runs; counted down before, the file
    // goes only if no count of it is left (its last use was given up then, and the file stayed).
    const bool first = !run.FirstRelease || run.FirstRelease(file);
    if (first ? !ReleaseSharedFile(file) : !SharedFileUncounted(file)) return file;
  }
  if (Flag(line.Field(DelFileField::UnregisterFlag))) UnregisterServer(file);
  Record(run, line, file, ForceDeleteFile(file));
  return file;
}

// A key is named by its path, a value by the path and its name ("HKCU\Software\Tool,Path").
std::string RegDel(const ScriptLine& line, RunContext& run) {
  const std::string& key = line.Field(RegDelField::RegistryKey);
  const std::string& name = line.Field(RegDelField::ValueName);
  Record(run, line, name.empty() ? key : key + "," + name, DeleteRegistryEntry(key, name));
  return key;
}

// What a tree removal left of `folder`, in the status line's words: the first few of what was
// kept, as they lie in the folder.
std::string KeptText(const std::string& folder, const std::vector<std::string>& kept) {
  if (kept.empty()) return "Kept " + folder + ": it was there before the installation";
  constexpr size_t kNamed = 3;
  std::string text = "Kept what the installation did not put in " + folder + ": ";
  for (size_t i = 0; i < kept.size() && i < kNamed; ++i)
    text += (i > 0 ? ", " : "") + kept[i].substr(std::min(folder.size(), kept[i].size()));
  if (kept.size() > kNamed) text += " and " + std::to_string(kept.size() - kNamed) + " more";
  return text;
}

// A tree removal never takes a folder of the system or the user, and in an uninstall takes only
// what the installation made; what stays for that reason is said, and is no failure.
std::string DelDir(const ScriptLine& line, RunContext& run) {
  const std::string folder = AddTrailingBackslash(line.Field(DelDirField::Folder));
  const bool tree = line.Field(DelDirField::Mode) == "0";
  if (tree && !folder.empty() && HoldsKnownFolder(folder)) {
    Tell(run, "Kept " + folder + ": a folder of the system or of the user");
  } else if (tree && run.Installed) {
    const TreeRemoval removal = RemoveInstalledTree(folder, *run.Installed, run.RunningLog);
    Record(run, line, folder, removal.Result);
    if (removal.Spared) run.RunningLogToGo = true;
    // A folder kept for the running log alone is said, if at all, once that has gone.
    if (removal.FolderStays && !(removal.Spared && removal.Kept.empty()))
      Tell(run, KeptText(folder, removal.Kept));
  } else {
    Record(run, line, folder, RemoveFolder(folder, !tree));
  }
  WaitForRunningLog(run, line, folder);
  return folder;
}

std::string CreateDir(const ScriptLine& line, RunContext& run) {
  const std::string folder = AddTrailingBackslash(line.Field(CreateDirField::Folder));
  const std::vector<std::string> missing = FoldersToRecord(run, folder);
  Record(run, line, folder, CreateFolderPath(folder));
  RecordMade(run, missing, std::string());
  return folder;
}

std::string IniWrite(ScriptLine& line, RunContext& run) {
  const std::string& ini = line.Field(IniWriteField::IniFile);
  const std::string& section = line.Field(IniWriteField::Section);
  const std::string& key = line.Field(IniWriteField::Key);
  std::string text = line.TakeField(IniWriteField::Value);
  // A file named without a folder lies in the Windows folder, shared by all: never the product's.
  const std::string file = FolderPart(ini).empty() ? std::string() : ini;
  const bool isNew = run.Made && !file.empty() && !platform::FileExists(file);
  const Outcome written = WriteTyped(
      TypeOf(line.Field(IniWriteField::Type)), text, [&](const Variant& value, ValueKind kind) {
        return WriteIniValue(ini, section, key, value, kind);
      });
  Record(run, line, ini + "," + section + "," + key, written);
  if (isNew && platform::FileExists(file)) RecordMade(run, {}, file);
  return text;
}

std::string RegWrite(ScriptLine& line, RunContext& run) {
  const std::string& key = line.Field(RegWriteField::RegistryKey);
  const std::string& name = line.Field(RegWriteField::ValueName);
  std::string text = line.TakeField(RegWriteField::Value);
  const Outcome written = WriteTyped(
      TypeOf(line.Field(RegWriteField::Type)), text, [&](const Variant& value, ValueKind kind) {
        return WriteRegistryValue(key, name, value, kind);
      });
  Record(run, line, key + "," + name, written);
  return text;
}

std::string IniRead(const ScriptLine& line, const RunContext& run) {
  // The system's profile reader opens the file itself: a packed one is taken out first.
  const std::string file = SetupFiles().PathToOpen(line.Field(IniReadField::IniFile));
  const auto read = [&](const Variant& fallback, ValueKind kind) {
    return ReadIniValue(file, line.Field(IniReadField::Section), line.Field(IniReadField::Key),
                        fallback, kind);
  };
  const std::string result = ReadTyped(TypeOf(line.Field(IniReadField::Type)), read);
  return Compared<IniReadField>(result, line, run);
}

std::string RegRead(const ScriptLine& line, const RunContext& run) {
  const auto read = [&](const Variant& fallback, ValueKind kind) {
    return ReadRegistryValue(line.Field(RegReadField::RegistryKey),
                             line.Field(RegReadField::ValueName), fallback, kind);
  };
  const std::string result = ReadTyped(TypeOf(line.Field(RegReadField::Type)), read);
  return Compared<RegReadField>(result, line, run);
}

std::string Perform(ScriptLine& line, RunContext& run) {
  switch (line.Word) {
    case Command::Link: return Link(line, run);
    case Command::Quit: return Quit(line, run);
    case Command::CopyFile: return CopyFile(line, run);
    case Command::ShellExec: return ShellExec(line, run);
    case Command::DelFile: return DelFile(line, run);
    case Command::RegDel: return RegDel(line, run);
    case Command::DelDir: return DelDir(line, run);
    case Command::CreateDir: return CreateDir(line, run);
    case Command::IniWrite: return IniWrite(line, run);
    case Command::IniRead: return IniRead(line, run);
    case Command::RegWrite: return RegWrite(line, run);
    case Command::RegRead: return RegRead(line, run);
    case Command::None: break;
  }
  return line.Head();
}

}  // namespace

void RecordAheadOfTime(const ScriptLine& line, InstalledPaths& made) {
  std::string folder;
  std::string file;
  switch (line.Word) {
    case Command::CopyFile: file = line.Field(CopyFileField::Destination); break;
    case Command::Link: file = line.Field(LinkField::LinkFile); break;
    case Command::CreateDir: folder = line.Field(CreateDirField::Folder); break;
    case Command::IniWrite: {
      const std::string& ini = line.Field(IniWriteField::IniFile);
      file = FolderPart(ini).empty() ? "" : ini;
      break;
    }
    default: return;
  }
  if (!file.empty()) folder = FolderPart(file);
  for (const std::string& missing : InstalledPaths::MissingFolders(folder)) made.AddFolder(missing);
  if (!file.empty() && !platform::FileExists(file)) made.AddFile(file);
}

void FinishRunningLog(RunContext& run) {
  if (!run.RunningLogToGo) return;
  const std::string log = run.RunningLog;
  run.RunningLog.clear();
  run.RunningLogToGo = false;
  run.Tell = nullptr;
  RecordFailure(run.Failures, "delfile", log, ForceDeleteFile(log));
  std::vector<ScriptLine> lines;
  lines.swap(run.AfterRunningLog);
  for (ScriptLine& line : lines) ExecuteCommand(std::move(line), run);
}

std::string ExecuteCommand(ScriptLine line, RunContext& run) {
  if (!ReadsAsParsed(line, run.VariableTable)) line = run.Parse(line.Text());
  std::string result = Perform(line, run);
  if (!line.ResultVariable.empty()) run.VariableTable.Set(line.ResultVariable, result);
  return result;
}
