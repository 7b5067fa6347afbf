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

// True for a [general] line that offers a Finish option, whose file is opened only at the end.
bool OffersFinishOption(const std::string& line) {
  std::string key;
  for (char c : line.substr(0, line.find('=')))
    if (c != ' ' && c != '\t') key.push_back(c);
  key = LowerAscii(key);
  for (const GeneralKey& general : GeneralKeys())
    if (general.Value == GeneralValue::FinishOption && key == general.Name) return true;
  return false;
}

// The script's lines in the order a run meets them: [general]'s pages first and its Finish
// options last; between them [initialization], [beforeinstall], each component's install section
// in the order [install] lists them, and [finalization].
std::vector<std::string> LinesInRunOrder(const ScriptIni& script) {
  std::vector<std::string> general, components, section, lines, finish;
  script.ReadSection("general", general);
  for (std::string& line : general)
    (OffersFinishOption(line) ? finish : lines).push_back(std::move(line));
  std::vector<std::string> sections = {"initialization", "beforeinstall"};
  script.ReadSection("install", components);
  for (const std::string& line : components)
    sections.push_back(ParseLine(TVariableTable(), line).Field(ComponentField::InstallSection));
  sections.push_back("finalization");
  for (const std::string& name : sections) {
    script.ReadSection(name, section);
    lines.insert(lines.end(), section.begin(), section.end());
  }
  lines.insert(lines.end(), finish.begin(), finish.end());
  return lines;
}

}  // namespace

void PutInReadOrder(const std::string& scriptPath, const std::string& scriptName,
                    std::vector<payload::FileToPack>& files) {
  std::unordered_map<std::string, size_t> firstRead = {{Key(scriptName), 0}};
  for (const std::string& line : LinesInRunOrder(ScriptIni(scriptPath)))
    for (const std::string& name : SetupFolderNames(line))
      firstRead.emplace(Key(name), firstRead.size());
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
