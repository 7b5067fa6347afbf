// Prints what an installation left on the machine, read through the engine's own routines, in
// words that do not depend on the machine: the same installation done through the Linux window
// and through the Windows window under Wine must print the same text, which a test compares.
//
//   outcome_dump <install folder> <list
//
// The list on standard input names what to read, one item a line; "#" lines are comments:
//
//   tree <folder>                       every file below it: size, attributes and a hash
//   file <path>                         "file", "folder" or "none"
//   reg <key path>,<value name>         "text" or "number" and the value, or "<missing>"
//   ini <file>,<section>,<key>          the value as text, or "<missing>"
//   link <link file>                    the link's fields, or "<missing>"
//
// Paths may use the built-in variables of a setup script and $instdir$, the install folder given.
// In everything printed, the folders those variables stand for are written as the variables, so
// the user's name, the profile layout and the drive mapping of a machine drop out. Exit code 2 for
// a list it cannot read or a line it does not understand.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "script/builtin_variables.h"
#include "script/variables.h"
#include "system/ini_values.h"
#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "system/registry.h"
#include "tests/outcome/link_fields.h"

namespace {

const char kMissing[] = "<missing>";

// The built-in variables and $instdir$, as main sets them for the whole dump.
TVariableTable& Variables() {
  static TVariableTable variables;
  return variables;
}

// The folders that differ between machines, by the variable that names them. The longest value
// is replaced first, so the Programs folder of the start menu is not taken for the start menu.
std::vector<std::pair<std::string, std::string>> MachineFolders() {
  std::vector<std::pair<std::string, std::string>> folders;
  for (const char* name : {"$instdir$", "$startmenuprog$", "$startmenu$", "$desktop$", "$startup$",
                           "$sendto$", "$programs$", "$windows$", "$system$"}) {
    const std::string value = Variables().Get(name);
    if (!value.empty()) folders.emplace_back(value, name);
  }
  std::stable_sort(folders.begin(), folders.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  return folders;
}

// `text` with every machine folder written as its variable; paths compare without regard to case.
std::string Normalized(std::string text) {
  static const std::vector<std::pair<std::string, std::string>> folders = MachineFolders();
  for (const auto& [value, name] : folders) {
    const std::string lowerValue = LowerAscii(value);
    for (size_t at = LowerAscii(text).find(lowerValue); at != std::string::npos;
         at = LowerAscii(text).find(lowerValue, at + name.size()))
      text.replace(at, value.size(), name);
  }
  return text;
}

// 64-bit FNV-1a: enough to tell two files apart in a test's report.
std::string HashOf(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string AttributeLetters(const std::string& path) {
  uint32_t attributes = 0;
  if (!platform::FileAttributesOf(path, attributes)) return "?";
  std::string letters;
  for (const auto& [bit, letter] : {std::pair<uint32_t, char>{platform::kAttributeReadOnly, 'R'},
                                    {platform::kAttributeHidden, 'H'},
                                    {platform::kAttributeSystem, 'S'},
                                    {platform::kAttributeArchive, 'A'}})
    if (attributes & bit) letters += letter;
  return letters.empty() ? "-" : letters;
}

// Every file below `folder` (ending in "\"), by its path from there, in name order.
void ListTree(const std::string& folder, const std::string& relative,
              std::vector<std::string>& files) {
  std::vector<platform::FolderEntry> entries;
  platform::ListFolder(folder + relative, entries);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return LowerAscii(a.name) < LowerAscii(b.name); });
  for (const platform::FolderEntry& entry : entries) {
    if (entry.isFolder)
      ListTree(folder, relative + entry.name + "\\", files);
    else
      files.push_back(relative + entry.name);
  }
}

void PrintTree(const std::string& folder) {
  std::vector<std::string> files;
  ListTree(AddTrailingBackslash(folder), "", files);
  for (const std::string& file : files) {
    const std::string path = AddTrailingBackslash(folder) + file;
    std::string contents;
    platform::ReadFileContents(path, contents);
    std::cout << "  " << file << "  " << contents.size() << " bytes  " << AttributeLetters(path)
              << "  " << HashOf(contents) << "\n";
  }
}

void PrintLink(const std::string& path) {
  std::string bytes;
  LinkFields link;
  if (!platform::ReadFileContents(path, bytes)) {
    std::cout << " = " << kMissing << "\n";
    return;
  }
  if (!ReadLinkFields(bytes, link)) {
    std::cout << " = <no link file>\n";
    return;
  }
  std::cout << "\n  description = " << link.Description
            << "\n  target = " << Normalized(link.Target)
            << "\n  arguments = " << Normalized(link.Arguments)
            << "\n  working folder = " << Normalized(link.WorkingDirectory)
            << "\n  icon = " << Normalized(link.IconFile) << "," << link.IconIndex
            << "\n  show command = " << link.ShowCommand << "\n  hot key = " << link.HotKey
            << "\n  item IDs = " << link.IdListKinds << " " << Normalized(link.IdListPath) << "\n";
}

// A text value as "text <value>", a number (REG_DWORD) as "number <value>", or "<missing>".
std::string RegistryValue(const std::string& key, const std::string& name) {
  const Variant text = ReadRegistryValue(key, name, kMissing, vkString);
  if (VariantToText(text) != kMissing) return "text " + Normalized(VariantToText(text));
  const Variant number = ReadRegistryValue(key, name, kMissing, vkInteger);
  if (std::holds_alternative<int32_t>(number)) return "number " + VariantToText(number);
  return kMissing;
}

std::string FileKind(const std::string& path) {
  if (platform::FileExists(path)) return "file";
  if (platform::DirectoryExists(path)) return "folder";
  return "none";
}

// The comma-separated fields of `text`; the last takes the rest.
std::vector<std::string> Fields(const std::string& text, size_t count) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (fields.size() + 1 < count) {
    const size_t comma = text.find(',', start);
    if (comma == std::string::npos) break;
    fields.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  fields.push_back(text.substr(start));
  return fields;
}

// Prints the item that `line` names; false for a line it does not understand.
bool PrintItem(const std::string& line) {
  const size_t space = line.find(' ');
  const std::string word = line.substr(0, space);
  std::string subject = space == std::string::npos ? "" : line.substr(space + 1);
  Variables().Expand(subject);
  std::cout << word << " " << Normalized(subject);
  if (word == "tree") {
    std::cout << "\n";
    PrintTree(subject);
  } else if (word == "file") {
    std::cout << " = " << FileKind(subject) << "\n";
  } else if (word == "link") {
    PrintLink(subject);
  } else if (word == "reg" && Fields(subject, 2).size() == 2) {
    const std::vector<std::string> f = Fields(subject, 2);
    std::cout << " = " << RegistryValue(f[0], f[1]) << "\n";
  } else if (word == "ini" && Fields(subject, 3).size() == 3) {
    const std::vector<std::string> f = Fields(subject, 3);
    std::cout << " = "
              << Normalized(VariantToText(ReadIniValue(f[0], f[1], f[2], kMissing, vkString)))
              << "\n";
  } else {
    std::cout << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: outcome_dump <install folder> <list\n";
    return 2;
  }
  InitBuiltinVariables(Variables());
  Variables().Set("$instdir$", AddTrailingBackslash(argv[1]));
  std::string line;
  while (std::getline(std::cin, line)) {
    line = StripChar(line, '\r');
    if (line.empty() || line[0] == '#') continue;
    if (!PrintItem(line)) {
      std::cerr << "outcome_dump: cannot read the line '" << line << "'\n";
      return 2;
    }
  }
  return 0;
}
