#include "script/script_line.h"

#include <iterator>

#include "base/text.h"
#include "script/command_table.h"

Command CommandNamed(const std::string& word) {
  const std::string lowered = LowerAscii(word);
  for (const CommandSpec& spec : CommandTable())
    if (lowered == spec.Word) return spec.Id;
  return Command::None;
}

const char* CommandWord(Command command) {
  const CommandSpec* spec = FindCommand(command);
  return spec ? spec->Word : "";
}

const std::string& ScriptLine::Field(size_t index) const {
  static const std::string kNotSupplied;
  return index < Fields.size() ? Fields[index] : kNotSupplied;
}

ScriptLine ParseLine(const TVariableTable& variables, std::string text) {
  ScriptLine line;
  TCommandFields fields = SplitLine(variables, text, &line.Reads);
  line.Word = CommandNamed(fields.Fields[0]);
  line.Text = std::move(text);
  line.ResultVariable = std::move(fields.ResultVariable);
  line.Fields.assign(std::make_move_iterator(fields.Fields.begin()),
                     std::make_move_iterator(fields.Fields.begin() + fields.FieldCount));
  return line;
}

bool ReadsAsParsed(const ScriptLine& line, const TVariableTable& variables) {
  for (const VariableRead& read : line.Reads)
    if (variables.Get(read.name) != read.value) return false;
  return true;
}
