#include "script/script_line.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "script/command_table.h"

Command CommandNamed(const std::string& word) {
  // Compared in place: every line a run reads asks this of its first field.
  for (const CommandSpec& spec : CommandTable())
    if (EqualsIgnoreCase(word, spec.Word)) return spec.Id;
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

std::string ScriptLine::Text() const {
  if (!Written.empty()) return Written;
  std::string text = Fields[0];
  for (size_t i = 1; i < Fields.size(); ++i) text.append(1, ',').append(Fields[i]);
  return text;
}

size_t ScriptLine::HeldBytes() const {
  size_t bytes = Written.size() + ResultVariable.size();
  for (const std::string& field : Fields) bytes += field.size();
  return bytes;
}

namespace {

// True when the split leaves every byte of `text` where it was, so that its fields joined by
// commas are the text again: no "=", no "$", and no more fields than a line keeps.
bool JoinsBack(const std::string& text) {
  return FindEither(text, '=', '$') == std::string::npos &&
         std::count(text.begin(), text.end(), ',') < TCommandFields::kMaxFields;
}

// ParseLine, recording the reads in `line.Reads` only where `recordReads` asks for them.
ScriptLine Parsed(const TVariableTable& variables, std::string text, bool recordReads) {
  ScriptLine line;
  // A line that joins back gives its text itself to the fields.
  if (!JoinsBack(text)) line.Written = text;
  TCommandFields fields =
      SplitLine(variables, std::move(text), recordReads ? &line.Reads : nullptr);
  line.Word = CommandNamed(fields.Fields[0]);
  line.ResultVariable = std::move(fields.ResultVariable);
  line.Fields.assign(std::make_move_iterator(fields.Fields.begin()),
                     std::make_move_iterator(fields.Fields.begin() + fields.FieldCount));
  return line;
}

}  // namespace

ScriptLine ParseLine(const TVariableTable& variables, std::string text) {
  return Parsed(variables, std::move(text), true);
}

ScriptLine ParseLineWithoutReads(const TVariableTable& variables, std::string text) {
  return Parsed(variables, std::move(text), false);
}

bool ReadsAsParsed(const ScriptLine& line, const TVariableTable& variables) {
  for (const VariableRead& read : line.Reads)
    if (!variables.HasValue(read.name, read.value)) return false;
  return true;
}
