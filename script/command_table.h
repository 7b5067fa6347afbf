#pragma once
// The twelve commands of the script language: each one's word and what its fields hold. The
// interpreter finds a line's command by its word here; the script checker checks each command's
// fields, and the script reference describes them, from here too.
#include <cstddef>
#include <vector>

#include "script/script_line.h"

// What a command's field holds, as far as a look at the script before a run can tell.
enum class FieldKind {
  Text,             // any text
  Path,             // a file or folder the line works on; a relative one is taken in the current
                    // folder, the folder the run was started from
  LinkPath,         // a file or folder a shortcut names, stored as written
  IniFile,          // an INI file; one named without a folder lies in the Windows folder
  RegistryPath,     // ROOT\sub\key: a root abbreviation (HKLM, ...) or handle number, then the key
  TypeWord,         // str, int or bol
  Value,            // the value to write: with the type word int, a decimal number
  Integer,          // a decimal number; anything else, empty text too, ends the run
  OptionalInteger,  // empty, or a decimal number
  Flag,             // "1" for yes, anything else for no
  CopyRule,         // 1 only over an older version, 2 never over a file, 3 ask, else always
  ShowMode,         // 0 minimised, 1 normal, 2 maximised
  DelDirMode,       // 0 the folder with everything in it, else the folder only when it is empty
  CompareMode,      // a decimal number: 1 replaces an equal result, 2 a different one, else none
};

// Each command's fields by name, numbered as they stand on the line (field 0 is the command's
// word). A line's fields are read through these names, never by number, and the table below is
// built from the same names, so a field added to or moved in the table moves its name with it.
enum class CopyFileField : size_t {
  Source = 1,
  Destination,
  OverwriteRule,
  SharedFlag,
  RegisterFlag
};
enum class CreateDirField : size_t { Folder = 1 };
enum class LinkField : size_t {
  LinkFile = 1,
  Description,
  Target,
  Arguments,
  WorkingFolder,
  IconFile,
  IconIndex,
  WindowState,
  HotKey
};
enum class ShellExecField : size_t { File = 1, Parameters, ErrorText, StopFlag };
enum class RegWriteField : size_t { Type = 1, RegistryKey, ValueName, Value };
enum class RegReadField : size_t {
  Type = 1,
  RegistryKey,
  ValueName,
  ComparisonMode,
  ComparisonText,
  Replacement,
  ErrorText,
  StopFlag
};
enum class RegDelField : size_t { RegistryKey = 1, ValueName };
enum class IniWriteField : size_t { Type = 1, IniFile, Section, Key, Value };
enum class IniReadField : size_t {
  Type = 1,
  IniFile,
  Section,
  Key,
  ComparisonMode,
  ComparisonText,
  Replacement,
  ErrorText,
  StopFlag
};
enum class DelFileField : size_t { File = 1, SharedFlag, UnregisterFlag };
enum class DelDirField : size_t { Folder = 1, Mode };

// The command whose fields a name names; ScriptLine::Field checks a line against it.
constexpr Command CommandOf(CopyFileField) { return Command::CopyFile; }
constexpr Command CommandOf(CreateDirField) { return Command::CreateDir; }
constexpr Command CommandOf(LinkField) { return Command::Link; }
constexpr Command CommandOf(ShellExecField) { return Command::ShellExec; }
constexpr Command CommandOf(RegWriteField) { return Command::RegWrite; }
constexpr Command CommandOf(RegReadField) { return Command::RegRead; }
constexpr Command CommandOf(RegDelField) { return Command::RegDel; }
constexpr Command CommandOf(IniWriteField) { return Command::IniWrite; }
constexpr Command CommandOf(IniReadField) { return Command::IniRead; }
constexpr Command CommandOf(DelFileField) { return Command::DelFile; }
constexpr Command CommandOf(DelDirField) { return Command::DelDir; }

struct CommandField {
  const char* Name;
  FieldKind Kind;
  bool Required;  // without it the command can do nothing useful, or the run ends
};

struct CommandSpec {
  const char* Word;
  Command Id;
  std::vector<CommandField> Fields;  // fields 1 onwards, in order
};

// Every command, in the order the script reference lists them.
const std::vector<CommandSpec>& CommandTable();
// The entry of a command; nullptr for Command::None.
const CommandSpec* FindCommand(Command id);
