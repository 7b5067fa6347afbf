/*
 * Walks the lines of the command sections and reports command words nothing knows, fields that are
 * missing and values a command cannot use. CheckCommands takes each line in its parsed form and
 * looks its word up in the command table: a hit goes to CheckCommand, a miss to CheckNoCommand.
 * CheckCommand goes through the fields in table order and hands each to CheckValue and then
 * CheckFullPath. The FieldKind in the table decides what a field may hold, so a new kind needs a
 * case in CheckValue. Findings gather in the Diagnostics object passed down, and no other state
 * outlives a call.
 */
#include "check/command_check.h"

#include <cctype>
#include <set>

#include "base/text.h"
#include "check/nearest_word.h"
#include "check/windows_names.h"
#include "script/command_table.h"
#include "script/section_reader.h"
#include "system/registry.h"

namespace {

using Script = ScriptUnderCheck;

// The candidates for a "did you mean" hint, built afresh for each line that names no command.
std::vector<std::string> CommandWords() {
  std::vector<std::string> words;
  for (const CommandSpec& spec : CommandTable()) words.push_back(spec.Word);
  return words;
}

// The number itself is thrown away: only whether TextToInt accepts the whole field as an int32_t
// counts.
bool IsNumber(const std::string& text) {
  int32_t value = 0;
  return TextToInt(text, value);
}

// A path Windows takes from a drive's or a share's root, whatever folder the run is in.
bool IsFullPath(const std::string& path) {
  // "C:\a" passes; "C:a" does not, since Windows takes it from the current folder of drive C. The
  // cast keeps isalpha defined for bytes above 127, which are negative where char is signed.
  const bool drive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) &&
                     path[1] == ':' && path[2] == '\\';
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // test for the two backslashes of a share.
  return drive || path.rfind("\\\\", 0) == 0;
}

// LinkPath counts here, so its literal parts are still checked for refused names, but
// CheckFullPath leaves it alone.
bool IsPathKind(FieldKind kind) {
  return kind == FieldKind::Path || kind == FieldKind::LinkPath || kind == FieldKind::IniFile;
}

// The comparison is exact and minds case, so callers that accept either case lower the text first.
bool OneOf(const std::string& text, std::initializer_list<const char*> values) {
  for (const char* value : values)
    if (text == value) return true;
  return false;
}

// "field 2 (destination) of copyfile".
std::string FieldName(const CommandSpec& spec, size_t index) {
  // Fields are numbered from 1, since field 0 of a line is the command word, while spec.Fields
  // starts with the first field after it. Index 0 would read outside the table row.
  return "field " + std::to_string(index) + " (" + spec.Fields[index - 1].Name + ") of " +
         spec.Word;
}

// A path the run takes relative to some folder other than the one meant: written so, or so once
// a variable that nothing sets has read as empty text (a misspelt $instdir$ at its start).
void CheckFullPath(const Script& script, const CommandSpec& spec, const ScriptLine& line,
                   size_t index, int number, Diagnostics& out) {
  const FieldKind kind = spec.Fields[index - 1].Kind;
  const std::string& value = line.Field(index);
  if (value.empty() || (kind != FieldKind::Path && kind != FieldKind::IniFile)) return;
  bool dropped = false;
  const std::string becomes = script.WithoutUnsetVariables(value, dropped);
  // A variable that is set stands for a folder whose value the checker cannot know.
  if (!becomes.empty() && Script::IsStandInMark(becomes[0])) return;
  // A single leading backslash passes too, as it starts at a drive's root and not in some folder.
  // A misspelt "$instdri$readme.txt" becomes "readme.txt" and goes on to be reported, and so does
  // a value of which nothing is left.
  if (IsFullPath(becomes) || (!becomes.empty() && becomes[0] == '\\')) return;
  // An INI file named without a folder is meant to lie in the Windows folder.
  if (kind == FieldKind::IniFile && !dropped) return;
  const std::string name = FieldName(spec, index);
  const std::string shown =
      becomes.empty() ? std::string("empty text") : "'" + Script::Shown(becomes) + "'";
  const std::string where =
      kind == FieldKind::IniFile && becomes.find('\\') == std::string::npos
          ? "the run takes it for a file in the Windows folder"
          : "the run takes it in the folder the setup was started from";
  // Both cases leave a relative path, but the cure differs: a dropped variable has to be spelt
  // right, a path written relative needs a beginning.
  if (dropped)
    out.Error(number, name + " becomes " + shown + ", as a variable in it that nothing sets reads "
                      "as empty text: " + where + "; spell the variable as it is set ($instdir$, "
                      "...)");
  else
    out.Error(number, name + " is " + shown + ", a relative path: " + where +
                          "; begin it with a folder variable such as $instdir$ or a drive");
}

// The type word of a line that writes a typed value: the field the table gives that kind.
const std::string& TypeWordOf(const CommandSpec& spec, const ScriptLine& line) {
  // Static because the function returns a reference: a local string would be gone by the time the
  // caller read it.
  static const std::string kNone;
  for (size_t index = 1; index <= spec.Fields.size(); ++index)
    if (spec.Fields[index - 1].Kind == FieldKind::TypeWord) return line.Field(index);
  return kNone;
}

// Expects what CheckCommand lets through: a value without variables, except in paths and in type
// words with text of their own, and no empty required field unless it is numeric. An Error is for
// a line that fails or does nothing, a Warning for a value the run takes in some other way.
void CheckValue(const CommandSpec& spec, const ScriptLine& line, size_t index, int number,
                Diagnostics& out) {
  const CommandField& field = spec.Fields[index - 1];
  const std::string& value = line.Field(index);
  // The words of a finding are put together only for a finding.
  const auto quoted = [&] { return value.empty() ? std::string("empty text") : "'" + value + "'"; };
  const auto name = [&] { return FieldName(spec, index); };
  switch (field.Kind) {
    case FieldKind::Integer:
    case FieldKind::CompareMode:
      // An empty field ends up here as well and is reported as a conversion error, because
      // CheckCommand does not report empty numeric fields itself.
      if (!IsNumber(value))
        out.Error(number, name() + " must be a decimal number; " + quoted() +
                              " ends the run with a conversion error");
      else if (field.Kind == FieldKind::CompareMode && !OneOf(value, {"0", "1", "2"}))
        out.Warning(number, name() + " is " + value + ": only 1 (equal) and 2 (different) compare");
      return;
    case FieldKind::OptionalInteger:
      if (!value.empty() && !IsNumber(value))
        out.Error(number, name() + " must be empty or a decimal number; " + quoted() +
                              " ends the run with a conversion error");
      return;
    case FieldKind::Value:
      // The value is judged by another field of the same line. If that type word holds a variable
      // it does not equal "int", so the value passes unjudged.
      if (LowerAscii(TypeWordOf(spec, line)) == "int" && !IsNumber(value))
        out.Error(number, name() + " must be a decimal number with the type int; " + quoted() +
                              " ends the run with a conversion error");
      return;
    case FieldKind::Flag:
      // The empty string in this list, and in those of the modes below, lets a field left blank
      // pass in silence.
      if (!OneOf(value, {"", "0", "1"}))
        out.Warning(number, name() + " is " + quoted() + ", which counts as no: only 1 is yes");
      return;
    case FieldKind::TypeWord:
      // A type word may still hold a variable here, as in one with letters beside it, so the
      // message shows it through Shown and not through quoted().
      if (!OneOf(LowerAscii(value), {"str", "int", "bol"}))
        out.Error(number, name() + " is '" + Script::Shown(value) +
                              "', none of str, int and bol (is it missing?): the line " +
                              (spec.Id == Command::IniRead || spec.Id == Command::RegRead
                                   ? "reads nothing"
                                   : "writes nothing"));
      return;
    case FieldKind::RegistryPath: {
      // The call needs somewhere to put root and key, but only its result is used.
      uint32_t root = 0;
      std::string key;
      if (!SplitRegistryPath(value, root, key))
        out.Error(number, name() + " " + quoted() +
                              " starts with no registry root: write HKCR, "
                              "HKCU, HKLM, HKUS, HKPD, HKCC or HKDD, a backslash, then the key");
      return;
    }
    case FieldKind::CopyRule:
      if (!OneOf(value, {"", "0", "1", "2", "3"}))
        out.Warning(number, name() + " is " + quoted() +
                                ", none of 1, 2 and 3: the file is always "
                                "copied, over any file there");
      return;
    case FieldKind::ShowMode:
      if (!OneOf(value, {"", "0", "1", "2"}))
        out.Warning(number, name() + " is " + quoted() +
                                ", none of 0 (minimised), 1 (normal) and 2 "
                                "(maximised): the link opens a normal window");
      return;
    case FieldKind::DelDirMode:
      if (!OneOf(value, {"", "0", "1"}))
        out.Warning(number, name() + " is " + quoted() +
                                ": only 0 removes what the folder holds; "
                                "any other mode removes the folder only when it is empty");
      return;
    case FieldKind::Path:
    case FieldKind::LinkPath:
    case FieldKind::IniFile: {
      // RefusedName answers with the reason, or with empty text when it has no objection, so the
      // reason goes into the finding as it is.
      const std::string refused = RefusedName(value);
      if (!refused.empty()) out.Error(number, name() + ": " + refused);
      return;
    }
    case FieldKind::Text:
      return;
  }
}

void CheckCommand(const Script& script, const CommandSpec& spec, const ScriptLine& line,
                  int number, Diagnostics& out) {
  // The command word is not counted: "copyfile,a,b" splits into three fields and gives 2. Fields
  // must not be empty, or the unsigned subtraction would wrap to a huge number.
  const size_t given = line.Fields.size() - 1;
  if (given > spec.Fields.size())
    out.Warning(number, std::string(spec.Word) + " takes " + std::to_string(spec.Fields.size()) +
                            " fields after its word; this line has " + std::to_string(given) +
                            ": those after the last are ignored (a comma inside a field?)");
  // The loop runs over the table's fields and not the line's, so required fields beyond the end of
  // a short line are asked for too.
  for (size_t index = 1; index <= spec.Fields.size(); ++index) {
    const CommandField& field = spec.Fields[index - 1];
    const std::string& value = line.Field(index);
    // A variable's value is not known; only the literal parts of a path can be judged, and a
    // type word with text of its own beside a variable is none.
    if (Script::HasVariable(value) && !IsPathKind(field.Kind) &&
        !(field.Kind == FieldKind::TypeWord && !Script::WithoutVariables(value).empty()))
      continue;
    // A required number left empty does more harm than a line that does nothing: it ends the run.
    // It is therefore left to CheckValue, which says so.
    const bool numeric = field.Kind == FieldKind::Integer || field.Kind == FieldKind::CompareMode;
    if (field.Required && value.empty() && !numeric) {
      out.Error(number, std::string(spec.Word) + " needs " + FieldName(spec, index) +
                            ": without it the line does nothing useful");
      // Without this, an empty type word or registry path would get a second finding from
      // CheckValue for the same gap.
      continue;
    }
    // Both checks run, as one path can hold a refused name and be relative as well.
    CheckValue(spec, line, index, number, out);
    CheckFullPath(script, spec, line, index, number, out);
  }
}

// A line whose first field names no command: an assignment, or a command word gone wrong.
void CheckNoCommand(const ScriptLine& line, int number, Diagnostics& out) {
  const std::string word = Script::Shown(line.Head());
  const std::string nearest = NearestWord(word, CommandWords());
  // Storing plain text in a variable is legitimate, so such a line gets a warning only when the
  // text looks like a misspelt command.
  if (!line.ResultVariable.empty()) {
    if (!nearest.empty())
      out.Warning(number, "'" + word + "' is no command, so the line stores the text '" + word +
                              "' in " + line.ResultVariable + " (did you mean '" + nearest + "'?)");
    return;
  }
  // A line with an empty first field and no variable to store in passes without a finding.
  if (word.empty()) return;
  // "  copyfile" gives 2, and the text from there on names a command. A word of nothing but spaces
  // gives npos, which has to be ruled out before substr, as substr would throw; such a word falls
  // through to the last finding.
  const size_t start = word.find_first_not_of(' ');
  if (start != 0 && start != std::string::npos &&
      CommandNamed(word.substr(start)) != Command::None) {
    out.Error(number, "the command word '" + word +
                          "' starts with a space, so it names no "
                          "command and the line does nothing: begin the line in its first column");
    return;
  }
  out.Error(number, "'" + word + "' is no command: the line does nothing" +
                        (nearest.empty() ? std::string() : " (did you mean '" + nearest + "'?)"));
}

}  // namespace

void CheckCommands(const ScriptUnderCheck& script, Diagnostics& out) {
  // Line numbers already handled. Sections can share lines, and a shared line is parsed and judged
  // only the first time it turns up.
  std::set<int> checked;
  for (const CommandSection& section : script.CommandSections()) {
    // The entry may carry no section, and then there are no lines to walk.
    if (!section.Section) continue;
    for (const NumberedLine& line : section.Section->Lines) {
      // A header inside a section is another section run into, which the layout check reports.
      if (!checked.insert(line.Number).second || !HeaderForm(line.Text).empty()) continue;
      const ScriptLine& parsed = script.Parsed(line);
      // With a variable in its first field, a line cannot be told to be a command or plain text
      // before the run, so neither check applies.
      if (Script::HasVariable(parsed.Head())) continue;
      if (const CommandSpec* spec = FindCommand(parsed.Word))
        CheckCommand(script, *spec, parsed, line.Number, out);
      else
        CheckNoCommand(parsed, line.Number, out);
    }
  }
}
