#pragma once
// A script line parsed once into a value that everyone who looks at the line shares: the
// work-list filter, the status text and the interpreter.
#include <string>
#include <vector>

#include "script/command_fields.h"
#include "script/variables.h"

// The twelve commands, and None for a first field that names none of them.
enum class Command {
  None,
  Link,
  Quit,
  CopyFile,
  ShellExec,
  DelFile,
  RegDel,
  DelDir,
  CreateDir,
  IniWrite,
  IniRead,
  RegWrite,
  RegRead,
};

// The command that a line's first field names, compared in lower case (A-Z only) and not trimmed,
// so ' copyfile' names none.
Command CommandNamed(const std::string& word);

struct ScriptLine {
  std::string Text;       // as written in its section, not expanded
  TCommandFields Split;   // Text split into its result variable and expanded fields
  Command Word = Command::None;
  // Every variable the expansion looked up, with the value it had then.
  std::vector<VariableRead> Reads;

  const std::string& Field(int index) const { return Split.Fields[index]; }
};

// Parses `text` with the variables as they are now.
ScriptLine ParseLine(const TVariableTable& variables, std::string text);

// True while `line` still reads as it did when it was parsed: every variable its expansion looked
// up has the same value in `variables`. A line that refers to no variable always does.
bool ReadsAsParsed(const ScriptLine& line, const TVariableTable& variables);
