/*
 * Compares what the install sections create with what the uninstall sections delete, and warns
 * about whatever has no counterpart. CheckSymmetry walks the command sections once, while AddMade
 * and AddRemoved sort each parsed line into a shared Sides record: its entry lists keep line
 * numbers for the warnings, its sets answer lookups. Both sides reduce paths to the same
 * lower-case keys, so comparing is plain text equality. The comparison waits until the walk is
 * over, because one component's uninstall section can come before the next one's install section.
 * CheckUninstallOrder then looks at the sequence alone.
 */
#include "check/symmetry_check.h"

#include <set>
#include <unordered_map>

#include "base/text.h"
#include "script/command_table.h"
#include "script/section_reader.h"

namespace {

using Script = ScriptUnderCheck;

struct Entry {
  std::string Key;  // lower-cased; a folder ends with "\" or a folder variable
  int Line;
  std::string Shown;
  bool Shared = false;  // a copy or delete with its shared flag
};

// Folder variables end with "\": a folder path may end with one instead.
bool EndsAsFolder(const std::string& path) {
  return !path.empty() && (path.back() == '\\' || Script::IsStandInMark(path.back()));
}

// Gives a folder the same key with or without a final backslash: "C:\App" and "c:\app\" both
// become "c:\app\", while a path that ends with a variable gets nothing added.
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
  // The last character is left out, so a folder's own key is never among its parents: "c:\app\"
  // gives only "c:\".
  for (size_t i = 0; i + 1 < lowered.size(); ++i) {
    const bool mark = Script::IsStandInMark(lowered[i]);
    // The flip comes before the test, so only a closing mark ends a prefix. "$instdir$data\a.txt"
    // gives the folders "$instdir$" and "$instdir$data\".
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
  // Cuts one level per round: "hklm\software\demo" yields itself, "hklm\software" and "hklm". A
  // leading backslash leaves empty text, which ends the loop.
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
  std::vector<Entry> files, folders, values, iniFiles;
  // madeFolders and madeKeys also hold the parents of what is made, so removing a folder or key
  // that only came along with a file or value is not taken for a typo.
  std::set<std::string> madeFiles, madeFolders, madeKeys;
  // What the uninstall sections remove.
  std::vector<Entry> deletedFiles, deletedFolders, deletedKeys;
  // removedTrees holds folders deleted with their content, which covers everything below them;
  // removedFolders holds those removed only when empty, which covers just the folder itself.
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
      const bool copy = line.Word == Command::CopyFile;
      const std::string& file =
          copy ? line.Field(CopyFileField::Destination) : line.Field(LinkField::LinkFile);
      made(file);
      sides.files.push_back({LowerAscii(file), number, Script::Shown(file),
                             copy && line.Field(CopyFileField::SharedFlag) == "1"});
      return;
    }
    case Command::IniWrite: {
      const std::string& file = line.Field(IniWriteField::IniFile);
      // Recorded even for a file of the Windows folder, so an uninstall line that deletes it is
      // not called a typo; only the report of a leftover is held back below.
      made(file);
      // A name without a folder is one of the Windows folder's files, which others may share.
      const bool own = file.find('\\') != std::string::npos || Script::HasVariable(file);
      const std::string key = LowerAscii(file);
      // Many lines may write one INI file; only the first gets an entry, so a forgotten file
      // brings one warning.
      bool known = false;
      for (const Entry& ini : sides.iniFiles) known = known || ini.Key == key;
      if (own && !known) sides.iniFiles.push_back({key, number, Script::Shown(file)});
      return;
    }
    case Command::CreateDir: {
      const std::string& folder = line.Field(CreateDirField::Folder);
      const std::string key = FolderKey(folder);
      sides.madeFolders.insert(key);
      for (const std::string& parent : Folders(key)) sides.madeFolders.insert(parent);
      sides.folders.push_back({key, number, Script::Shown(folder)});
      return;
    }
    case Command::RegWrite: {
      const std::string& key = line.Field(RegWriteField::RegistryKey);
      const std::string& name = line.Field(RegWriteField::ValueName);
      for (const std::string& part : KeyAndParents(key)) sides.madeKeys.insert(part);
      // The bar joins key and value name into one lookup key, such as "hklm\software\demo|path",
      // which CheckSymmetry splits again at the first bar. A default value has nothing after it.
      sides.values.push_back(
          {LowerAscii(key) + "|" + LowerAscii(name), number,
           Script::Shown(key) + ", " + (name.empty() ? "(default)" : Script::Shown(name))});
      return;
    }
    default:
      return;
  }
}

// A delfile line must append one entry to deletedFiles and a deldir line one to deletedFolders:
// CheckSymmetry reads back() of those lists right after the call.
void AddRemoved(Sides& sides, const ScriptLine& line, int number) {
  switch (line.Word) {
    case Command::DelFile:
    {
      const std::string& file = line.Field(DelFileField::File);
      sides.removedFiles.insert(LowerAscii(file));
      sides.deletedFiles.push_back({LowerAscii(file), number, Script::Shown(file),
                                    line.Field(DelFileField::SharedFlag) == "1"});
      return;
    }
    case Command::DelDir: {
      const std::string& folder = line.Field(DelDirField::Folder);
      const std::string key = FolderKey(folder);
      const bool tree = line.Field(DelDirField::Mode) == "0";
      (tree ? sides.removedTrees : sides.removedFolders).insert(key);
      sides.deletedFolders.push_back({key, number, Script::Shown(folder)});
      return;
    }
    case Command::RegDel: {
      const std::string& key = line.Field(RegDelField::RegistryKey);
      const std::string& name = line.Field(RegDelField::ValueName);
      if (name.empty())
        sides.removedKeys.insert(LowerAscii(key));
      else
        sides.removedValues.insert(LowerAscii(key) + "|" + LowerAscii(name));
      // The key is listed even when only one value goes, so the typo check looks at keys and not
      // at value names.
      sides.deletedKeys.push_back({LowerAscii(key), number, Script::Shown(key)});
      return;
    }
    default:
      return;
  }
}

// What one uninstall section removes, in the order the sections run.
struct UninstallPart {
  const CommandSection* Section;
  std::vector<Entry> emptiedFolders;  // deldir without mode 0: removed only when empty by then
  std::vector<Entry> deletions;       // every file and folder it deletes
};

// A folder an uninstall section removes while a section that runs after it still deletes things
// inside it: the folder is not empty yet, and stays. The sections are walked from the last, with
// every folder the later ones delete something from at hand, so a script of thousands of
// components is checked in one pass.
void CheckUninstallOrder(const std::vector<UninstallPart>& parts, Diagnostics& out) {
  struct LaterDeletion {
    size_t Part;
    const Entry* Deleted;
  };
  std::unordered_map<std::string, LaterDeletion> insideLater;  // by folder key
  for (size_t i = parts.size(); i-- > 0;) {
    // Folders are looked up before this section's own deletions are added below; the other way
    // round, a section that deletes a file and then its folder would be warned about itself.
    for (const Entry& folder : parts[i].emptiedFolders) {
      const auto later = insideLater.find(folder.Key);
      if (later == insideLater.end()) continue;
      const Entry& deleted = *later->second.Deleted;
      out.Warning(folder.Line,
                  "the folder '" + folder.Shown + "' is removed here, in the " +
                      parts[i].Section->Role + ", but the " +
                      parts[later->second.Part].Section->Role + " runs after it and deletes '" +
                      deleted.Shown + "' from it (line " + std::to_string(deleted.Line) +
                      "): the folder is not empty yet and stays. Uninstall sections run in the "
                      "order of [install] (an over-install puts the kept components last): "
                      "remove the folder in the last one");
    }
    // Earlier sections overwrite the entry, so a warning names the nearest later section. If the
    // first of two sections removes $instdir$ and the second deletes $instdir$b.txt, the second
    // stores $instdir$ here and the first then finds it.
    for (const Entry& deleted : parts[i].deletions)
      for (const std::string& folder : Folders(deleted.Key))
        if (folder != deleted.Key) insideLater[folder] = {i, &deleted};
  }
}

// The line of [general] that holds `key`, else its header's.
int GeneralKeyLine(const ScriptUnderCheck& script, const std::string& key) {
  const ScriptSection* general = script.File().Find("general");
  if (!general) return 1;
  for (const NumberedLine& line : general->Lines) {
    const size_t equals = line.Text.find('=');
    if (equals == std::string::npos) continue;
    // Blanks around the name and its letter case don't count: "  Uninstaller = 1" matches the key
    // "uninstaller", which the caller must pass in lower case.
    std::string name = line.Text.substr(0, equals);
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t") + 1);
    if (LowerAscii(name) == key) return line.Number;
  }
  return general->HeaderLine;
}

}  // namespace

void CheckSymmetry(const ScriptUnderCheck& script, Diagnostics& out) {
  if (script.Ini().ReadString("uninstaller", "") != "1") return;  // nothing is ever uninstalled
  Sides sides;
  std::vector<UninstallPart> uninstallParts;
  std::set<const ScriptSection*> seen;
  for (const CommandSection& section : script.CommandSections()) {
    // Several components may name one section; its lines are taken once, on the side of its first
    // mention.
    if (!section.Section || !seen.insert(section.Section).second) continue;
    // The pointer stays valid because CommandSections returns the script's own vector, not a copy.
    // The part must exist before the lines are walked, as they are added to back().
    if (section.Uninstall) uninstallParts.push_back({&section, {}, {}});
    for (const NumberedLine& line : section.Section->Lines) {
      if (!HeaderForm(line.Text).empty()) continue;
      const ScriptLine& parsed = script.Parsed(line);
      if (!section.Uninstall) {
        AddMade(sides, parsed, line.Number);
        continue;
      }
      AddRemoved(sides, parsed, line.Number);
      UninstallPart& part = uninstallParts.back();
      if (parsed.Word == Command::DelFile) part.deletions.push_back(sides.deletedFiles.back());
      if (parsed.Word == Command::DelDir) {
        part.deletions.push_back(sides.deletedFolders.back());
        // A deldir with mode 0 takes the content along, so later deletions inside can't keep that
        // folder.
        if (parsed.Field(DelDirField::Mode) != "0")
          part.emptiedFolders.push_back(sides.deletedFolders.back());
      }
    }
  }
  // The uninstall log is the run's own, and an uninstall deletes it as its last file.
  const std::string log = Script::StandIn("$instdir$") + "uninst.dat";
  // No script line makes the log, so it is added by hand; otherwise the delfile line that the
  // warning below asks for would itself be reported as a typo.
  sides.madeFiles.insert(log);

  const std::string stays = ", but no uninstall section removes it: it stays after an uninstall";
  const auto removedFile = [&](const std::string& key) {
    // A file counts as removed through its own delfile line or a tree deletion of any folder above
    // it: "$instdir$a\b.txt" falls with a mode 0 deldir of $instdir$.
    return sides.removedFiles.count(key) || AnyIn(Folders(key), sides.removedTrees);
  };
  if (!removedFile(log))
    out.Warning(GeneralKeyLine(script, "uninstaller"),
                "uninstaller=1 writes the uninstall log $instdir$uninst.dat" + stays +
                    ", and the installation folder with it; add delfile,$instdir$uninst.dat "
                    "before the folder is removed");
  for (const Entry& file : sides.files)
    if (!removedFile(file.Key)) out.Warning(file.Line, "'" + file.Shown + "' is made here" + stays);
  for (const Entry& ini : sides.iniFiles)
    if (!removedFile(ini.Key))
      out.Warning(ini.Line, "the INI file '" + ini.Shown + "' is written here" + stays);
  for (const Entry& folder : sides.folders) {
    // The folder's own key joins its parents, since a tree deletion may name the folder itself.
    std::vector<std::string> covering = Folders(folder.Key);
    covering.push_back(folder.Key);
    if (!sides.removedFolders.count(folder.Key) && !AnyIn(covering, sides.removedTrees))
      out.Warning(folder.Line, "the folder '" + folder.Shown + "' is made here" + stays);
  }
  for (const Entry& value : sides.values) {
    // Cuts the value name off again: a value is gone when it is deleted by name, or when its key
    // or any parent key is deleted whole.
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

  // A shared copy's use count goes down only through a delete with the shared flag.
  for (const Entry& deleted : sides.deletedFiles) {
    if (deleted.Shared) continue;
    for (const Entry& copy : sides.files) {
      if (!copy.Shared || copy.Key != deleted.Key) continue;
      out.Warning(deleted.Line, "'" + deleted.Shown + "' is copied as a shared file (line " +
                                    std::to_string(copy.Line) +
                                    "), but deleted here without the shared flag: its use count "
                                    "stays in the registry while the file goes, also from the "
                                    "other products that use it; write delfile," +
                                    deleted.Shown + ",1");
      break;
    }
  }
  CheckUninstallOrder(uninstallParts, out);
}
