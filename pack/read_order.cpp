#include "pack/read_order.h"

#include <algorithm>
#include <utility>
#include <unordered_map>

#include "base/text.h"
#include "script/component_line.h"
#include "script/script_ini.h"
#include "script/script_line.h"

namespace {

// A name as the payload's index compares it: any letter case, "/" as "\".
std::string Key(std::string name) {
  std::replace(name.begin(), name.end(), '/', '\\');
  return LowerAscii(std::move(name));
}

// Every name that `line` gives after "$setupdir$", each up to the comma that ends its field.
std::vector<std::string> SetupFolderNames(const std::string& line) {
  static const std::string kSetupDir = "$setupdir$";
  const std::string lowered = LowerAscii(line);
  std::vector<std::string> names;
  for (size_t at = lowered.find(kSetupDir); at != std::string::npos;
       at = lowered.find(kSetupDir, at)) {
    at += kSetupDir.size();
    names.push_back(line.substr(at, line.find(',', at) - at));
  }
  return names;
}

// The sections a run reads, in the order it reads them.
std::vector<std::string> SectionsInRunOrder(const ScriptIni& script) {
  std::vector<std::string> sections = {"general", "initialization", "beforeinstall"};
  std::vector<std::string> components;
  script.ReadSection("install", components);
  for (const std::string& line : components)
    sections.push_back(ParseLine(TVariableTable(), line).Field(ComponentField::InstallSection));
  sections.push_back("finalization");
  return sections;
}

}  // namespace

void PutInReadOrder(const std::string& scriptPath, const std::string& scriptName,
                    std::vector<payload::FileToPack>& files) {
  std::unordered_map<std::string, size_t> firstRead = {{Key(scriptName), 0}};
  const ScriptIni script(scriptPath);
  std::vector<std::string> lines;
  for (const std::string& section : SectionsInRunOrder(script)) {
    script.ReadSection(section, lines);
    for (const std::string& line : lines)
      for (const std::string& name : SetupFolderNames(line))
        firstRead.emplace(Key(name), firstRead.size());
  }
  std::vector<std::pair<size_t, payload::FileToPack>> ranked;
  for (payload::FileToPack& file : files) {
    const auto found = firstRead.find(Key(file.name));
    ranked.emplace_back(found == firstRead.end() ? firstRead.size() : found->second,
                        std::move(file));
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < files.size(); ++i) files[i] = std::move(ranked[i].second);
}
