/*
 * Warns about variables that a script reads but nothing sets, and about references and result
 * names whose dollar signs do not pair. LinesExpanded gathers the parsed lines, and CheckVariables
 * goes over them twice: first for the results they set, then for their reads. Two passes are
 * needed because a variable set on a later line still counts as set.
 */
#include "check/variables_check.h"

#include <deque>
#include <set>

#include "base/text.h"
#include "check/nearest_word.h"
#include "script/builtin_variables.h"
#include "script/section_reader.h"

namespace {

// The lines whose variables the run expands, parsed: the components, the lines of the sections it
// executes, and [general]'s values (where a key is expanded or cut like a line).
// `values` keeps [general]'s values parsed.
std::vector<std::pair<int, const ScriptLine*>> LinesExpanded(const ScriptUnderCheck& script,
                                                             std::deque<ScriptLine>& values) {
  // The pointers lead into the script's components and parse cache and into values, so both must
  // outlive the returned list. A deque keeps its elements in place as push_back adds more; a
  // vector would move them and leave the pointers dangling.
  std::vector<std::pair<int, const ScriptLine*>> lines;
  for (const ComponentLine& component : script.Components())
    lines.emplace_back(component.Line.Number, &component.Fields);
  for (const CommandSection& section : script.CommandSections())
    if (section.Section)
      for (const NumberedLine& line : section.Section->Lines)
        lines.emplace_back(line.Number, &script.Parsed(line));
  bool inside = false;
  for (const NumberedLine& line : script.File().ReaderLines()) {
    const std::string header = HeaderForm(line.Text);
    if (!header.empty()) {
      if (inside) break;
      inside = header == "[general]";
    } else if (inside) {
      // Without an '=' find gives npos, and npos + 1 is 0, so the whole line is parsed; "name=$x$"
      // gives "$x$".
      values.push_back(script.Parse(line.Text.substr(line.Text.find('=') + 1)));
      lines.emplace_back(line.Number, &values.back());
    }
  }
  return lines;
}

}  // namespace

void CheckVariables(const ScriptUnderCheck& script, Diagnostics& out) {
  std::deque<ScriptLine> values;
  const std::vector<std::pair<int, const ScriptLine*>> lines = LinesExpanded(script, values);
  std::set<std::string> set = script.VariablesSet();
  for (const auto& [number, line] : lines) {
    const std::string& result = line->ResultVariable;
    if (result.empty()) continue;
    set.insert(LowerAscii(result));
    // The length test catches a lone "$", whose first and last character are the same one.
    if (result.size() < 2 || result.front() != '$' || result.back() != '$')
      out.Warning(number, "the result goes into '" + result +
                              "', which no reference can read: a "
                              "reference is written $name$, so name it '$" +
                              StripChar(result, '$') + "$'");
  }
  std::set<std::string> reported;
  for (const auto& [number, line] : lines) {
    for (const VariableRead& read : line->Reads) {
      if (read.name == "$") {
        out.Warning(number, "a '$' without its closing '$': the run puts a space in its place");
        continue;
      }
      if (read.name.find(',') != std::string::npos) {
        out.Error(number, "a '$' has no closing '$' in its field: the run pairs it with the next "
                          "'$' of the line and reads '" + read.name + "' as one variable's name, "
                          "across commas, so the fields after it shift (a number field among "
                          "them ends the run); close the variable with its '$'");
        continue;
      }
      // The insert runs only for a name that is not set, so each such name is reported once, at
      // the first listed line that reads it.
      if (set.count(read.name) || !reported.insert(read.name).second) continue;
      out.Warning(number, read.name +
                              " is set neither by the script nor by Orvanta: it reads as "
                              "empty text" +
                              DidYouMean(read.name, {set.begin(), set.end()}));
    }
  }
}
