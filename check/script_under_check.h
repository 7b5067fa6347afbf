#pragma once
// Everything the checks share about one setup script: the file as the section reader sees it, the
// [general] keys through the run's own profile reader, the components, the command sections the
// run reads, and the lines split by the run's own splitter.
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "check/script_file.h"
#include "script/script_ini.h"
#include "script/script_line.h"

struct CheckOptions {
  std::string SetupFolder;        // where $setupdir$ points, with a trailing backslash
  bool SetupFolderGiven = false;  // false: the script's own folder stands in for it
};

// A line of [install]: one component, split as the components list splits it.
struct ComponentLine {
  NumberedLine Line;
  ScriptLine Fields;
};

// A section the run reads as command lines, and why.
struct CommandSection {
  std::string Name;
  std::string Role;  // "[install] line 12's install section", "run before the wizard shows", ...
  const ScriptSection* Section;  // nullptr when the script has none of that name
  int ReferenceLine;             // the line that names it; 0 for the fixed sections
  bool Uninstall;                // it removes a component
};

class ScriptUnderCheck {
 public:
  ScriptUnderCheck(std::string path, std::string text, CheckOptions options);

  const ScriptFile& File() const { return file_; }
  const ScriptIni& Ini() const { return ini_; }
  const CheckOptions& Options() const { return options_; }
  const std::vector<ComponentLine>& Components() const { return components_; }
  // [initialization], [beforeinstall], [finalization], then each component's install and
  // uninstall sections, in the order of [install].
  const std::vector<CommandSection>& CommandSections() const { return commandSections_; }
  // The variables that Orvanta sets and that the result of a line the run executes sets, each
  // "$name$" in lower case.
  const std::set<std::string>& VariablesSet() const { return variablesSet_; }
  // `field` as far as the checker can know it: each variable that nothing sets left out, as the
  // run reads it as empty text. `dropped` tells whether one was.
  std::string WithoutUnsetVariables(const std::string& field, bool& dropped) const;

  // `text` split as the run splits it, each variable standing for itself: a field that depends on
  // a variable holds the variable's stand-in (HasVariable), whose value no check can know.
  ScriptLine Parse(const std::string& text) const;
  // A line of the file parsed so, once for all the checks that look at it.
  const ScriptLine& Parsed(const NumberedLine& line) const;
  // A field as the author wrote it: each stand-in shown as its $name$ again.
  static std::string Shown(const std::string& field);
  static bool HasVariable(const std::string& field);
  // Whether `c` opens or closes a variable's stand-in.
  static bool IsStandInMark(char c);
  // The field without its variables: what the author wrote literally.
  static std::string WithoutVariables(const std::string& field);
  // The stand-in of a variable (its name with the dollar signs, any letter case).
  static std::string StandIn(const std::string& name);

 private:
  ScriptFile file_;
  ScriptIni ini_;
  CheckOptions options_;
  TVariableTable standIns_;
  std::vector<ComponentLine> components_;
  std::vector<CommandSection> commandSections_;
  std::set<std::string> variablesSet_;
  mutable std::unordered_map<int, ScriptLine> parsed_;  // by line number
};
