/*
 * Builds the one table that ties each command's word and id to the name, kind and necessity of its
 * fields. Each command with fields first gets a compile-time array that pairs its entries with
 * their enum names, and a static_assert proves that the entries stand in line order. At program
 * start the names are dropped and the plain entries are copied into kCommands, which CommandTable
 * hands out whole and FindCommand searches by id. Nothing changes the table afterwards, so
 * references and pointers into it hold until the program's statics are destroyed.
 */
#include "script/command_table.h"

namespace {

using K = FieldKind;

// A field of the table beside the name the interpreter reads it by.
template <typename Name>
struct NamedField {
  Name Position;
  CommandField Field;
};

// True when `fields` lists its names in the order the line holds them, from field 1 on, so that
// each name's number is the place of its entry.
template <typename Name, size_t N>
constexpr bool InLineOrder(const NamedField<Name> (&fields)[N]) {
  // Names count from 1 because field 0 is the command's word, hence i + 1. For kDelDir, Folder
  // must be 1 at i = 0 and Mode 2 at i = 1; swapped, the first test compares 2 with 1 and fails.
  for (size_t i = 0; i < N; ++i)
    if (static_cast<size_t>(fields[i].Position) != i + 1) return false;
  return true;
}

// Place i of the result describes field i + 1 of the line: for deldir, place 1 is the mode, which
// is field 2.
template <typename Name, size_t N>
std::vector<CommandField> Listed(const NamedField<Name> (&fields)[N]) {
  std::vector<CommandField> listed;
  for (const NamedField<Name>& field : fields) listed.push_back(field.Field);
  return listed;
}

// Without an overwrite rule the copy always replaces the destination. The shared count rises even
// when the rule skips the copy.
constexpr NamedField<CopyFileField> kCopyFile[] = {
    {CopyFileField::Source, {"source", K::Path, true}},
    {CopyFileField::Destination, {"destination", K::Path, true}},
    {CopyFileField::OverwriteRule, {"overwrite rule", K::CopyRule, false}},
    {CopyFileField::SharedFlag, {"shared flag", K::Flag, false}},
    {CopyFileField::RegisterFlag, {"register flag", K::Flag, false}}};
constexpr NamedField<CreateDirField> kCreateDir[] = {
    {CreateDirField::Folder, {"folder", K::Path, true}}};
// The icon index is required because an empty one ends the run, while the hot key may be empty but
// not a word.
constexpr NamedField<LinkField> kLink[] = {
    {LinkField::LinkFile, {"link file", K::Path, true}},
    {LinkField::Description, {"description", K::Text, false}},
    {LinkField::Target, {"target", K::LinkPath, true}},
    {LinkField::Arguments, {"arguments", K::Text, false}},
    {LinkField::WorkingFolder, {"working folder", K::LinkPath, false}},
    {LinkField::IconFile, {"icon file", K::LinkPath, false}},
    {LinkField::IconIndex, {"icon index", K::Integer, true}},
    {LinkField::WindowState, {"window state", K::ShowMode, false}},
    {LinkField::HotKey, {"hot key", K::OptionalInteger, false}}};
constexpr NamedField<ShellExecField> kShellExec[] = {
    // A program, a document or an address such as http://...
    {ShellExecField::File, {"file", K::Text, true}},
    {ShellExecField::Parameters, {"parameters", K::Text, false}},
    {ShellExecField::ErrorText, {"error text", K::Text, false}},
    {ShellExecField::StopFlag, {"stop flag", K::Flag, false}}};
// The value counts as optional whatever the type word, yet with int a text such as 12abc ends the
// run.
constexpr NamedField<RegWriteField> kRegWrite[] = {
    {RegWriteField::Type, {"type", K::TypeWord, true}},
    {RegWriteField::RegistryKey, {"registry key", K::RegistryPath, true}},
    {RegWriteField::ValueName, {"value name", K::Text, false}},
    {RegWriteField::Value, {"value", K::Value, false}}};
// The comparison mode cannot be left out even when nothing is to be compared; 0 serves for that.
constexpr NamedField<RegReadField> kRegRead[] = {
    {RegReadField::Type, {"type", K::TypeWord, true}},
    {RegReadField::RegistryKey, {"registry key", K::RegistryPath, true}},
    {RegReadField::ValueName, {"value name", K::Text, false}},
    {RegReadField::ComparisonMode, {"comparison mode", K::CompareMode, true}},
    {RegReadField::ComparisonText, {"comparison text", K::Text, false}},
    {RegReadField::Replacement, {"replacement", K::Text, false}},
    {RegReadField::ErrorText, {"error text", K::Text, false}},
    {RegReadField::StopFlag, {"stop flag", K::Flag, false}}};
constexpr NamedField<RegDelField> kRegDel[] = {
    {RegDelField::RegistryKey, {"registry key", K::RegistryPath, true}},
    {RegDelField::ValueName, {"value name", K::Text, false}}};
constexpr NamedField<IniWriteField> kIniWrite[] = {
    {IniWriteField::Type, {"type", K::TypeWord, true}},
    {IniWriteField::IniFile, {"INI file", K::IniFile, true}},
    {IniWriteField::Section, {"section", K::Text, true}},
    {IniWriteField::Key, {"key", K::Text, true}},
    {IniWriteField::Value, {"value", K::Value, false}}};
// The section and key take two places where regread has one value name, so the comparison mode is
// field 5 here and field 4 there.
constexpr NamedField<IniReadField> kIniRead[] = {
    {IniReadField::Type, {"type", K::TypeWord, true}},
    {IniReadField::IniFile, {"INI file", K::IniFile, true}},
    {IniReadField::Section, {"section", K::Text, true}},
    {IniReadField::Key, {"key", K::Text, true}},
    {IniReadField::ComparisonMode, {"comparison mode", K::CompareMode, true}},
    {IniReadField::ComparisonText, {"comparison text", K::Text, false}},
    {IniReadField::Replacement, {"replacement", K::Text, false}},
    {IniReadField::ErrorText, {"error text", K::Text, false}},
    {IniReadField::StopFlag, {"stop flag", K::Flag, false}}};
constexpr NamedField<DelFileField> kDelFile[] = {
    {DelFileField::File, {"file", K::Path, true}},
    {DelFileField::SharedFlag, {"shared flag", K::Flag, false}},
    {DelFileField::UnregisterFlag, {"unregister flag", K::Flag, false}}};
// Only mode 0 removes a folder with its contents; with the mode left out, a folder that is not
// empty stays.
constexpr NamedField<DelDirField> kDelDir[] = {
    {DelDirField::Folder, {"folder", K::Path, true}},
    {DelDirField::Mode, {"mode", K::DelDirMode, false}}};

// A new command's array must be added to this condition by hand. The check covers the entries
// listed, so a name appended to an enum also needs its own entry above.
static_assert(InLineOrder(kCopyFile) && InLineOrder(kCreateDir) && InLineOrder(kLink) &&
                  InLineOrder(kShellExec) && InLineOrder(kRegWrite) && InLineOrder(kRegRead) &&
                  InLineOrder(kRegDel) && InLineOrder(kIniWrite) && InLineOrder(kIniRead) &&
                  InLineOrder(kDelFile) && InLineOrder(kDelDir),
              "a command's field names must stand in the table in the order of the line");

// Filled during static initialisation, so other files' static initialisers must not rely on it.
// quit takes no fields and so has no array.
const std::vector<CommandSpec> kCommands = {
    {"copyfile", Command::CopyFile, Listed(kCopyFile)},
    {"createdir", Command::CreateDir, Listed(kCreateDir)},
    {"link", Command::Link, Listed(kLink)},
    {"shellexec", Command::ShellExec, Listed(kShellExec)},
    {"regwrite", Command::RegWrite, Listed(kRegWrite)},
    {"regread", Command::RegRead, Listed(kRegRead)},
    {"regdel", Command::RegDel, Listed(kRegDel)},
    {"iniwrite", Command::IniWrite, Listed(kIniWrite)},
    {"iniread", Command::IniRead, Listed(kIniRead)},
    {"delfile", Command::DelFile, Listed(kDelFile)},
    {"deldir", Command::DelDir, Listed(kDelDir)},
    {"quit", Command::Quit, {}},
};

}  // namespace

const std::vector<CommandSpec>& CommandTable() { return kCommands; }

const CommandSpec* FindCommand(Command id) {
  for (const CommandSpec& spec : kCommands)
    if (spec.Id == id) return &spec;
  return nullptr;
}
