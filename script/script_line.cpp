#include "script/script_line.h"

#include <iterator>

#include "base/text.h"

namespace {

const struct {
  const char* word;
  Command command;
} kCommandWords[] = {
    {"link", Command::Link},           {"quit", Command::Quit},
    {"copyfile", Command::CopyFile},   {"shellexec", Command::ShellExec},
    {"delfile", Command::DelFile},     {"regdel", Command::RegDel},
    {"deldir", Command::DelDir},       {"createdir", Command::CreateDir},
    {"iniwrite", Command::IniWrite},   {"iniread", Command::IniRead},
    {"regwrite", Command::RegWrite},   {"regread", Command::RegRead},
};

}  // namespace

Command CommandNamed(const std::string& word) {
  const std::string lowered = LowerAscii(word);
  for (const auto& entry : kCommandWords)
    if (lowered == entry.word) return entry.command;
  return Command::None;
}

const char* CommandWord(Command command) {
  for (const auto& entry : kCommandWords)
    if (entry.command == command) return entry.word;
  return "";
}

const std::string& ScriptLine::Field(size_t index) const {
  static const std::string kNotSupplied;
  return index < Fields.size() ? Fields[index] : kNotSupplied;
}

ScriptLine ParseLine(const TVariableTable& variables, std::string text, TCommandFields* split) {
  ScriptLine line;
  TCommandFields fields = SplitLine(variables, text, &line.Reads);
  line.Word = CommandNamed(fields.Fields[0]);
  line.Text = std::move(text);
  if (split) *split = fields;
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
