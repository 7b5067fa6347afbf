#pragma once
// A script line parsed once into a value that everyone who looks at the line shares: the
// work-list filter, the status text and the interpreter.
#include <cassert>
#include <string>
#include <type_traits>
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
  // The line as written in its section, not expanded.
  std::string Text() const;
  // The bytes the line holds, its fields and what it keeps of its text.
  size_t HeldBytes() const;

  // The text as written where it differs from the fields joined by commas, empty where it does
  // not: a line with neither a result variable nor a variable in it is not kept twice, so that a
  // line of many megabytes is held once.
  std::string Written;
  std::string ResultVariable;  // as TCommandFields::ResultVariable
  std::vector<std::string> Fields;  // the expanded fields, at least one
  Command Word = Command::None;
  // Every variable the expansion looked up, with the value it had then.
  std::vector<VariableRead> Reads;

  // Field `index` (0 to 14), empty text for one the line did not supply.
  const std::string& Field(size_t index) const;
  // The field a command's field name names (script/command_table.h), on a line of that command.
  template <typename Name, typename = std::enable_if_t<std::is_enum_v<Name>>>
  const std::string& Field(Name name) const {
    assert(Word == CommandOf(name));
    return Field(static_cast<size_t>(name));
  }
  // Takes the text of the field `name` names out of the line, which holds empty text there after
  // (and no longer reads as written: take a field only from a line that is carried out).
  template <typename Name, typename = std::enable_if_t<std::is_enum_v<Name>>>
  std::string TakeField(Name name) {
    assert(Word == CommandOf(name));
    const size_t index = static_cast<size_t>(name);
    return index < Fields.size() ? std::move(Fields[index]) : std::string();
  }
  // The first field as written: the command's word, or a text to store in the result variable.
  const std::string& Head() const { return Fields[0]; }
};

// Parses `text` with the variables as they are now.
ScriptLine ParseLine(const TVariableTable& variables, std::string text);
// As ParseLine, but the line records no Reads, so ReadsAsParsed vouches for it whatever changes:
// for a line looked at once and let go, which need not pay for a copy of every value it read.
ScriptLine ParseLineWithoutReads(const TVariableTable& variables, std::string text);

// True while `line` still reads as it did when it was parsed: every variable its expansion looked
// up has the same value in `variables`. A line that refers to no variable always does.
bool ReadsAsParsed(const ScriptLine& line, const TVariableTable& variables);
