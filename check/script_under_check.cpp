#include "check/script_under_check.h"

#include "base/text.h"
#include "script/builtin_variables.h"
#include "script/component_line.h"

namespace {

constexpr char kStandInMark = '\x01';

// What Orvanta sets besides the built-in variables: the proposed folders, which the input pages
// then take from the user.
const char* const kRunVariables[] = {"$instdir$", "$shortcutdir$"};

}  // namespace

ScriptUnderCheck::ScriptUnderCheck(std::string path, std::string text, CheckOptions options)
    : file_(std::move(text)), ini_(std::move(path)), options_(std::move(options)) {
  // Every variable the script names stands for itself.
  for (const NumberedLine& line : file_.ReaderLines()) {
    // Expand gets a copy and an empty table, since only the names it reports in reads are wanted
    // here.
    std::string expanded = line.Text;
    std::vector<VariableRead> reads;
    TVariableTable().Expand(expanded, &reads);
    // A name of one character is a '$' without its partner, with nothing between dollar signs to
    // stand in for.
    for (const VariableRead& read : reads)
      if (read.name.size() >= 2) standIns_.Set(read.name, StandIn(read.name));
  }

  if (const ScriptSection* install = file_.Find("install"))
    for (const NumberedLine& line : install->Lines) components_.push_back({line, Parsed(line)});

  const struct {
    const char* name;
    const char* role;
  } fixed[] = {{"initialization", "run before the wizard shows"},
               {"beforeinstall", "run when the installation starts"},
               {"finalization", "run after the components' lines"}};
  for (const auto& section : fixed)
    if (const ScriptSection* found = file_.Find(section.name))
      commandSections_.push_back({section.name, section.role, found, 0, false});
  for (const ComponentLine& component : components_) {
    const std::string caption = Shown(component.Fields.Field(ComponentField::Caption));
    for (size_t field : {ComponentField::InstallSection, ComponentField::UninstallSection}) {
      const std::string& name = component.Fields.Field(field);
      // A name that holds a variable is known only at run time, so no section can be looked up for
      // it.
      if (name.empty() || HasVariable(name)) continue;
      const bool uninstall = field == ComponentField::UninstallSection;
      commandSections_.push_back(
          {name, std::string(uninstall ? "uninstall" : "install") + " section of '" + caption + "'",
           file_.Find(name), component.Line.Number, uninstall});
    }
  }

  variablesSet_.insert(std::begin(kRunVariables), std::end(kRunVariables));
  variablesSet_.insert(std::begin(kBuiltinVariables), std::end(kBuiltinVariables));
  for (const ComponentLine& component : components_)
    if (!component.Fields.ResultVariable.empty())
      variablesSet_.insert(LowerAscii(component.Fields.ResultVariable));
  for (const CommandSection& section : commandSections_)
    if (section.Section)
      for (const NumberedLine& line : section.Section->Lines)
        if (const std::string& result = Parsed(line).ResultVariable; !result.empty())
          variablesSet_.insert(LowerAscii(result));
}

std::string ScriptUnderCheck::WithoutUnsetVariables(const std::string& field,
                                                    bool& dropped) const {
  dropped = false;
  std::string known;
  for (size_t at = 0; at < field.size();) {
    const size_t end = field[at] == kStandInMark ? field.find(kStandInMark, at + 1) : at;
    if (end == at || end == std::string::npos) {
      known += field[at++];
      continue;
    }
    const std::string standIn = field.substr(at, end + 1 - at);
    if (variablesSet_.count("$" + standIn.substr(1, standIn.size() - 2) + "$"))
      known += standIn;
    else
      dropped = true;
    at = end + 1;
  }
  return known;
}

ScriptLine ScriptUnderCheck::Parse(const std::string& text) const {
  return ParseLine(standIns_, text);
}

const ScriptLine& ScriptUnderCheck::Parsed(const NumberedLine& line) const {
  auto found = parsed_.find(line.Number);
  // The returned reference survives later calls, because an unordered_map does not move its
  // elements when it grows.
  if (found == parsed_.end()) found = parsed_.emplace(line.Number, Parse(line.Text)).first;
  return found->second;
}

std::string ScriptUnderCheck::StandIn(const std::string& name) {
  return kStandInMark + LowerAscii(name.substr(1, name.size() - 2)) + kStandInMark;
}

bool ScriptUnderCheck::HasVariable(const std::string& field) {
  return field.find(kStandInMark) != std::string::npos;
}

bool ScriptUnderCheck::IsStandInMark(char c) { return c == kStandInMark; }

std::string ScriptUnderCheck::Shown(const std::string& field) {
  std::string shown = field;
  for (char& c : shown)
    if (c == kStandInMark) c = '$';
  return shown;
}

std::string ScriptUnderCheck::WithoutVariables(const std::string& field) {
  std::string literal;
  bool inside = false;
  for (char c : field) {
    if (c == kStandInMark)
      inside = !inside;
    else if (!inside)
      literal += c;
  }
  return literal;
}
