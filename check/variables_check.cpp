#include "check/variables_check.h"

#include <set>

#include "base/text.h"
#include "check/nearest_word.h"
#include "script/builtin_variables.h"
#include "script/section_reader.h"

namespace {

// What Orvanta sets besides the built-in variables: the proposed folders, which the input pages
// then take from the user.
const char* const kRunVariables[] = {"$instdir$", "$shortcutdir$"};

// The lines whose variables the run expands: the components, the lines of the sections it
// executes, and [general]'s values (where a key is expanded or cut like a line).
std::vector<NumberedLine> LinesExpanded(const ScriptUnderCheck& script) {
  std::vector<NumberedLine> lines;
  for (const ComponentLine& component : script.Components()) lines.push_back(component.Line);
  for (const CommandSection& section : script.CommandSections())
    if (section.Section)
      lines.insert(lines.end(), section.Section->Lines.begin(), section.Section->Lines.end());
  bool inside = false;
  for (const NumberedLine& line : script.File().ReaderLines()) {
    const std::string header = HeaderForm(line.Text);
    if (!header.empty()) {
      if (inside) break;
      inside = header == "[general]";
    } else if (inside) {
      lines.push_back({line.Number, line.Text.substr(line.Text.find('=') + 1)});
    }
  }
  return lines;
}

}  // namespace

void CheckVariables(const ScriptUnderCheck& script, Diagnostics& out) {
  const std::vector<NumberedLine> lines = LinesExpanded(script);
  std::set<std::string> set(std::begin(kRunVariables), std::end(kRunVariables));
  for (const char* name : kBuiltinVariables) set.insert(name);
  for (const NumberedLine& line : lines) {
    const ScriptLine parsed = script.Parse(line.Text);
    const std::string& result = parsed.ResultVariable;
    if (result.empty()) continue;
    set.insert(LowerAscii(result));
    if (result.size() < 2 || result.front() != '$' || result.back() != '$')
      out.Warning(line.Number, "the result goes into '" + result + "', which no reference can "
                               "read: a reference is written $name$, so name it '$" +
                                   StripChar(result, '$') + "$'");
  }
  const std::vector<std::string> known(set.begin(), set.end());
  std::set<std::string> reported;
  for (const NumberedLine& line : lines) {
    std::string text = line.Text;
    std::vector<VariableRead> reads;
    TVariableTable().Expand(text, &reads);
    for (const VariableRead& read : reads) {
      if (read.name == "$") {
        out.Warning(line.Number, "a '$' without its closing '$': the run puts a space in its "
                                 "place");
        continue;
      }
      if (set.count(read.name) || !reported.insert(read.name).second) continue;
      out.Warning(line.Number, read.name + " is set neither by the script nor by Orvanta: it "
                               "reads as empty text" + DidYouMean(read.name, known));
    }
  }
}
