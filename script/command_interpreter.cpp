#include "script/command_interpreter.h"

#include <cstdint>
#include <functional>
#include <optional>

#include "base/text.h"
#include "script/script_error.h"
#include "script/script_module.h"
#include "system/application.h"
#include "system/file_operations.h"
#include "system/ini_values.h"
#include "system/platform.h"
#include "system/platform_process.h"
#include "system/registry.h"
#include "system/server_registration.h"
#include "system/shared_files.h"
#include "system/shell_link.h"
#include "system/value_kind.h"
#include "system/versions.h"

namespace {

using Fields = std::array<std::string, TCommandFields::kMaxFields>;

bool Flag(const std::string& field) { return field == "1"; }

void ShowError(const std::string& text) {
  App().ShowMessage(StandardMessage(MessageKind::Error, text, MessageButtons::Ok));
}

// The value types of the INI and registry commands.
enum class TypeWord { Str, Int, Bol, Unknown };

TypeWord TypeOf(const std::string& word) {
  const std::string lowered = LowerAscii(word);
  if (lowered == "str") return TypeWord::Str;
  if (lowered == "int") return TypeWord::Int;
  if (lowered == "bol") return TypeWord::Bol;
  return TypeWord::Unknown;
}

// Writes `text` through `write` as the type word asks; an unknown type word writes nothing.
void WriteTyped(TypeWord type, const std::string& text,
                const std::function<void(const Variant&, ValueKind)>& write) {
  if (type == TypeWord::Unknown) return;
  if (type == TypeWord::Int) {
    write(RequireInt(text), vkInteger);
  } else {
    write(text, vkString);
  }
}

// Reads through `read` as the type word asks: "int" gives decimal text, "bol" defaults to "0",
// an unknown type word gives empty text.
std::string ReadTyped(TypeWord type, const std::function<Variant(const Variant&, ValueKind)>& read) {
  switch (type) {
    case TypeWord::Str: return VariantToText(read(std::string(), vkString));
    case TypeWord::Int: return VariantToText(read(int32_t{0}, vkInteger));
    case TypeWord::Bol: return VariantToText(read(std::string("0"), vkString));
    case TypeWord::Unknown: break;
  }
  return "";
}

// The comparison of iniread and regread, from the field holding the mode onwards: mode 1 replaces
// a result equal to the comparison text, mode 2 one that differs; then the error text and the
// stop flag take effect.
std::string Compared(const std::string& result, const Fields& f, int modeField,
                     const RunContext& run) {
  const int32_t mode = RequireInt(f[modeField]);
  const bool equal = EqualsIgnoreCase(result, f[modeField + 1]);
  if (!((mode == 1 && equal) || (mode == 2 && !equal))) return result;
  if (!f[modeField + 3].empty()) ShowError(f[modeField + 3]);
  if (Flag(f[modeField + 4])) run.StopRequested = true;
  return f[modeField + 2];
}

std::string Link(const Fields& f) {
  CreateFolderPath(FolderPart(f[1]));
  TShellLink link;
  link.LinkFile = f[1];
  link.Description = f[2];
  link.Target = f[3];
  link.Arguments = f[4];
  link.WorkingDirectory = f[5];
  link.IconFile = f[6];
  link.IconIndex = RequireInt(f[7]);
  link.ShowMode = f[8] == "0" ? 1 : f[8] == "2" ? 2 : 0;
  link.HotKey = static_cast<uint16_t>(f[9].empty() ? 0 : RequireInt(f[9]));
  CreateShellLink(link);
  return f[0];
}

std::string Quit(const Fields& f, const RunContext& run) {
  run.StopRequested = true;
  App().CloseMainForm();
  return f[0];
}

// Only the rules 1 to 3 look at an existing destination; any other rule copies over it, so the
// destination is not looked up for them.
bool CopyAllowed(const std::string& source, const std::string& destination,
                 const std::string& rule) {
  if (rule != "1" && rule != "2" && rule != "3") return true;
  if (!platform::FileExists(destination)) return true;
  if (rule == "1") return CompareFileVersions(destination, source) == kFirstVersionOlder;
  if (rule == "2") return false;
  return App().ShowMessage(StandardMessage(MessageKind::Confirmation,
                                           "Overwrite file " + destination + "?",
                                           MessageButtons::YesNo)) != MessageAnswer::No;
}

std::string CopyFile(const Fields& f, const RunContext& run) {
  if (CopyAllowed(f[1], f[2], f[3])) {
    CreateFolderPath(FolderPart(f[2]));
    CopyFileWithProgress(run.CopyProgress, f[1], f[2]);
  }
  if (Flag(f[5])) RegisterServer(f[2]);
  if (Flag(f[4])) AddSharedFile(f[2]);
  return f[2];
}

std::string ShellExec(const Fields& f, const RunContext& run) {
  if (!platform::ShellOpen(f[1], f[2], FolderPart(f[1]))) {
    if (!f[3].empty()) ShowError(f[3]);
    if (Flag(f[4])) run.StopRequested = true;
  }
  return f[1];
}

std::string DelFile(const Fields& f) {
  if (Flag(f[2]) && !ReleaseSharedFile(f[1])) return f[1];
  if (Flag(f[3])) UnregisterServer(f[1]);
  ForceDeleteFile(f[1]);
  return f[1];
}

std::string RegDel(const Fields& f) {
  DeleteRegistryEntry(f[1], f[2]);
  return f[1];
}

std::string DelDir(const Fields& f) {
  const std::string folder = AddTrailingBackslash(f[1]);
  RemoveFolder(folder, f[2] != "0");
  return folder;
}

std::string CreateDir(const Fields& f) {
  const std::string folder = AddTrailingBackslash(f[1]);
  CreateFolderPath(folder);
  return folder;
}

std::string IniWrite(const Fields& f) {
  WriteTyped(TypeOf(f[1]), f[5], [&](const Variant& value, ValueKind kind) {
    WriteIniValue(f[2], f[3], f[4], value, kind);
  });
  return f[5];
}

std::string RegWrite(const Fields& f) {
  WriteTyped(TypeOf(f[1]), f[4], [&](const Variant& value, ValueKind kind) {
    WriteRegistryValue(f[2], f[3], value, kind);
  });
  return f[4];
}

std::string IniRead(const Fields& f, const RunContext& run) {
  std::string result = ReadTyped(TypeOf(f[1]), [&](const Variant& fallback, ValueKind kind) {
    return ReadIniValue(f[2], f[3], f[4], fallback, kind);
  });
  return Compared(result, f, 5, run);
}

std::string RegRead(const Fields& f, const RunContext& run) {
  std::string result = ReadTyped(TypeOf(f[1]), [&](const Variant& fallback, ValueKind kind) {
    return ReadRegistryValue(f[2], f[3], fallback, kind);
  });
  return Compared(result, f, 4, run);
}

std::string Perform(Command command, const Fields& f, const RunContext& run) {
  switch (command) {
    case Command::Link: return Link(f);
    case Command::Quit: return Quit(f, run);
    case Command::CopyFile: return CopyFile(f, run);
    case Command::ShellExec: return ShellExec(f, run);
    case Command::DelFile: return DelFile(f);
    case Command::RegDel: return RegDel(f);
    case Command::DelDir: return DelDir(f);
    case Command::CreateDir: return CreateDir(f);
    case Command::IniWrite: return IniWrite(f);
    case Command::IniRead: return IniRead(f, run);
    case Command::RegWrite: return RegWrite(f);
    case Command::RegRead: return RegRead(f, run);
    case Command::None: break;
  }
  return f[0];
}

}  // namespace

std::string ExecuteCommand(const ScriptLine& line, const RunContext& run) {
  std::optional<ScriptLine> reparsed;
  if (!ReadsAsParsed(line, Script().VariableTable)) reparsed = ParseScriptLine(line.Text);
  const ScriptLine& current = reparsed ? *reparsed : line;
  const std::string result = Perform(current.Word, current.Split.Fields, run);
  if (!current.Split.ResultVariable.empty()) SetVariable(current.Split.ResultVariable, result);
  return result;
}
