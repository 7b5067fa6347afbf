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
// The command's word in lower case, as the table spells it; empty text for None.
const char* CommandWord(Command command);

// The split form of the line as TCommandFields holds it, but with only the fields the line has, so
// that a WorkList of thousands of lines stays small.
struct ScriptLine {
  std::string Text;            // as written in its section, not expanded
  std::string ResultVariable;  // as TCommandFields::ResultVariable
  std::vector<std::string> Fields;  // the expanded fields, at least one
  Command Word = Command::None;
  // Every variable the expansion looked up, with the value it had then.
  std::vector<VariableRead> Reads;

  // Field `index` (0 to 14), empty text for one the line did not supply.
  const std::string& Field(size_t index) const;
};

// Parses `text` with the variables as they are now.
ScriptLine ParseLine(const TVariableTable& variables, std::string text);

// True while `line` still reads as it did when it was parsed: every variable its expansion looked
// up has the same value in `variables`. A line that refers to no variable always does.
bool ReadsAsParsed(const ScriptLine& line, const TVariableTable& variables);
