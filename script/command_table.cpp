#include "script/command_table.h"

namespace {

using K = FieldKind;

const std::vector<CommandSpec> kCommands = {
    {"copyfile",
     Command::CopyFile,
     {{"source", K::Path, true},
      {"destination", K::Path, true},
      {"overwrite rule", K::CopyRule, false},
      {"shared flag", K::Flag, false},
      {"register flag", K::Flag, false}}},
    {"createdir", Command::CreateDir, {{"folder", K::Path, true}}},
    {"link",
     Command::Link,
     {{"link file", K::Path, true},
      {"description", K::Text, false},
      {"target", K::LinkPath, true},
      {"arguments", K::Text, false},
      {"working folder", K::LinkPath, false},
      {"icon file", K::LinkPath, false},
      {"icon index", K::Integer, true},
      {"window state", K::ShowMode, false},
      {"hot key", K::OptionalInteger, false}}},
    {"shellexec",
     Command::ShellExec,
     {{"file", K::Text, true},  // a program, a document or an address such as http://...
      {"parameters", K::Text, false},
      {"error text", K::Text, false},
      {"stop flag", K::Flag, false}}},
    {"regwrite",
     Command::RegWrite,
     {{"type", K::TypeWord, true},
      {"registry key", K::RegistryPath, true},
      {"value name", K::Text, false},
      {"value", K::Value, false}}},
    {"regread",
     Command::RegRead,
     {{"type", K::TypeWord, true},
      {"registry key", K::RegistryPath, true},
      {"value name", K::Text, false},
      {"comparison mode", K::CompareMode, true},
      {"comparison text", K::Text, false},
      {"replacement", K::Text, false},
      {"error text", K::Text, false},
      {"stop flag", K::Flag, false}}},
    {"regdel",
     Command::RegDel,
     {{"registry key", K::RegistryPath, true}, {"value name", K::Text, false}}},
    {"iniwrite",
     Command::IniWrite,
     {{"type", K::TypeWord, true},
      {"INI file", K::IniFile, true},
      {"section", K::Text, true},
      {"key", K::Text, true},
      {"value", K::Value, false}}},
    {"iniread",
     Command::IniRead,
     {{"type", K::TypeWord, true},
      {"INI file", K::IniFile, true},
      {"section", K::Text, true},
      {"key", K::Text, true},
      {"comparison mode", K::CompareMode, true},
      {"comparison text", K::Text, false},
      {"replacement", K::Text, false},
      {"error text", K::Text, false},
      {"stop flag", K::Flag, false}}},
    {"delfile",
     Command::DelFile,
     {{"file", K::Path, true},
      {"shared flag", K::Flag, false},
      {"unregister flag", K::Flag, false}}},
    {"deldir", Command::DelDir, {{"folder", K::Path, true}, {"mode", K::DelDirMode, false}}},
    {"quit", Command::Quit, {}},
};

}  // namespace

const std::vector<CommandSpec>& CommandTable() { return kCommands; }

const CommandSpec* FindCommand(Command id) {
  for (const CommandSpec& spec : kCommands)
    if (spec.Id == id) return &spec;
  return nullptr;
}
