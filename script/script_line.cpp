#include "script/script_line.h"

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

ScriptLine ParseLine(const TVariableTable& variables, std::string text) {
  ScriptLine line;
  line.Split = SplitLine(variables, text, &line.Reads);
  line.Word = CommandNamed(line.Split.Fields[0]);
  line.Text = std::move(text);
  return line;
}

bool ReadsAsParsed(const ScriptLine& line, const TVariableTable& variables) {
  for (const VariableRead& read : line.Reads)
    if (variables.Get(read.name) != read.value) return false;
  return true;
}
