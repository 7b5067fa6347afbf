#pragma once
// The twelve commands of the script language: each one's word and what its fields hold. The
// interpreter finds a line's command by its word here; the script checker checks each command's
// fields, and the script reference describes them, from here too.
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
