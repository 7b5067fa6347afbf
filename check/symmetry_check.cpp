#include "check/symmetry_check.h"

#include <set>

#include "base/text.h"
#include "script/section_reader.h"

namespace {

using Script = ScriptUnderCheck;

struct Entry {
  std::string Key;  // lower-cased; a folder ends with "\" or a folder variable
  int Line;
  std::string Shown;
};

// Folder variables end with "\": a folder path may end with one instead.
bool EndsAsFolder(const std::string& path) {
  return !path.empty() && (path.back() == '\\' || Script::IsStandInMark(path.back()));
}

std::string FolderKey(const std::string& path) {
  const std::string lowered = LowerAscii(path);
  return EndsAsFolder(lowered) ? lowered : lowered + "\\";
}

// Every folder that `path` lies in, from the outermost: each prefix that ends with "\" or with a
// folder variable.
std::vector<std::string> Folders(const std::string& path) {
  std::vector<std::string> folders;
  const std::string lowered = LowerAscii(path);
  bool insideVariable = false;
  for (size_t i = 0; i + 1 < lowered.size(); ++i) {
    const bool mark = Script::IsStandInMark(lowered[i]);
    if (mark) insideVariable = !insideVariable;
    if (lowered[i] == '\\' || (mark && !insideVariable))
      folders.push_back(lowered.substr(0, i + 1));
  }
  return folders;
}

bool AnyIn(const std::vector<std::string>& keys, const std::set<std::string>& set) {
  for (const std::string& key : keys)
    if (set.count(key)) return true;
  return false;
}

// The registry key and its parents, from the key itself outwards.
std::vector<std::string> KeyAndParents(const std::string& key) {
  std::vector<std::string> keys;
  std::string current = LowerAscii(key);
  while (!current.empty()) {
    keys.push_back(current);
    const size_t slash = current.find_last_of('\\');
    if (slash == std::string::npos) break;
    current.resize(slash);
  }
  return keys;
}

struct Sides {
  // What the install sections make.
  std::vector<Entry> files, folders, values;
  std::set<std::string> madeFiles, madeFolders, madeKeys;
  // What the uninstall sections remove.
  std::vector<Entry> deletedFiles, deletedFolders, deletedKeys;
  std::set<std::string> removedFiles, removedTrees, removedFolders, removedKeys, removedValues;
};

void AddMade(Sides& sides, const ScriptLine& line, int number) {
  const auto made = [&](const std::string& file) {
    sides.madeFiles.insert(LowerAscii(file));
    for (const std::string& folder : Folders(file)) sides.madeFolders.insert(folder);
  };
  switch (line.Word) {
    case Command::CopyFile:
    case Command::Link: {
      const std::string& file = line.Field(line.Word == Command::CopyFile ? 2 : 1);
      made(file);
      sides.files.push_back({LowerAscii(file), number, Script::Shown(file)});
      return;
    }
    case Command::IniWrite:
      made(line.Field(2));
      return;
    case Command::CreateDir: {
      const std::string key = FolderKey(line.Field(1));
      sides.madeFolders.insert(key);
      for (const std::string& folder : Folders(key)) sides.madeFolders.insert(folder);
      sides.folders.push_back({key, number, Script::Shown(line.Field(1))});
      return;
    }
    case Command::RegWrite: {
      for (const std::string& key : KeyAndParents(line.Field(2))) sides.madeKeys.insert(key);
      const std::string value = LowerAscii(line.Field(2)) + "|" + LowerAscii(line.Field(3));
      sides.values.push_back(
          {value, number,
           Script::Shown(line.Field(2)) + ", " +
               (line.Field(3).empty() ? "(default)" : Script::Shown(line.Field(3)))});
      return;
    }
    default:
      return;
  }
}

void AddRemoved(Sides& sides, const ScriptLine& line, int number) {
  switch (line.Word) {
    case Command::DelFile:
      sides.removedFiles.insert(LowerAscii(line.Field(1)));
      sides.deletedFiles.push_back(
          {LowerAscii(line.Field(1)), number, Script::Shown(line.Field(1))});
      return;
    case Command::DelDir: {
      const std::string key = FolderKey(line.Field(1));
      (line.Field(2) == "0" ? sides.removedTrees : sides.removedFolders).insert(key);
      sides.deletedFolders.push_back({key, number, Script::Shown(line.Field(1))});
      return;
    }
    case Command::RegDel:
      if (line.Field(2).empty())
        sides.removedKeys.insert(LowerAscii(line.Field(1)));
      else
        sides.removedValues.insert(LowerAscii(line.Field(1)) + "|" + LowerAscii(line.Field(2)));
      sides.deletedKeys.push_back(
          {LowerAscii(line.Field(1)), number, Script::Shown(line.Field(1))});
      return;
    default:
      return;
  }
}

}  // namespace

void CheckSymmetry(const ScriptUnderCheck& script, Diagnostics& out) {
  if (script.Ini().ReadString("uninstaller", "") != "1") return;  // nothing is ever uninstalled
  Sides sides;
  std::set<const ScriptSection*> seen;
  for (const CommandSection& section : script.CommandSections()) {
    if (!section.Section || !seen.insert(section.Section).second) continue;
    for (const NumberedLine& line : section.Section->Lines) {
      if (!HeaderForm(line.Text).empty()) continue;
      const ScriptLine& parsed = script.Parsed(line);
      if (section.Uninstall)
        AddRemoved(sides, parsed, line.Number);
      else
        AddMade(sides, parsed, line.Number);
    }
  }
  // The uninstall log is the run's own, and an uninstall deletes it as its last file.
  sides.madeFiles.insert(Script::StandIn("$instdir$") + "uninst.dat");

  const std::string stays = ", but no uninstall section removes it: it stays after an uninstall";
  for (const Entry& file : sides.files)
    if (!sides.removedFiles.count(file.Key) && !AnyIn(Folders(file.Key), sides.removedTrees))
      out.Warning(file.Line, "'" + file.Shown + "' is made here" + stays);
  for (const Entry& folder : sides.folders) {
    std::vector<std::string> covering = Folders(folder.Key);
    covering.push_back(folder.Key);
    if (!sides.removedFolders.count(folder.Key) && !AnyIn(covering, sides.removedTrees))
      out.Warning(folder.Line, "the folder '" + folder.Shown + "' is made here" + stays);
  }
  for (const Entry& value : sides.values) {
    const std::string key = value.Key.substr(0, value.Key.find('|'));
    if (!sides.removedValues.count(value.Key) && !AnyIn(KeyAndParents(key), sides.removedKeys))
      out.Warning(value.Line, "the registry value '" + value.Shown + "' is written here" + stays);
  }

  const std::string nothing = ", which no install line makes (a typo?)";
  for (const Entry& file : sides.deletedFiles)
    if (!sides.madeFiles.count(file.Key))
      out.Warning(file.Line, "the uninstall deletes '" + file.Shown + "'" + nothing);
  for (const Entry& folder : sides.deletedFolders)
    if (!sides.madeFolders.count(folder.Key))
      out.Warning(folder.Line, "the uninstall removes the folder '" + folder.Shown + "'" + nothing);
  for (const Entry& key : sides.deletedKeys)
    if (!sides.madeKeys.count(key.Key))
      out.Warning(key.Line, "the uninstall deletes the registry key '" + key.Shown + "'" + nothing);
}
