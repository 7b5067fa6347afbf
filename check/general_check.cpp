/*
 * Checks [general] in two passes. The first goes through its lines as written and reports lines
 * that are no keys, repeated or unknown keys, and single values that will not work; the second
 * tests what depends on a key being absent or on several keys together. The first pass fills
 * firstLine, from lowered key to line number, and the second uses it to place its findings. Values
 * come from script.Ini() and not from the lines themselves.
 */
#include "check/general_check.h"

#include <map>

#include "base/text.h"
#include "check/nearest_word.h"
#include "check/payload.h"
#include "script/section_reader.h"
#include "system/platform/files.h"

namespace {

// Holds no value: CheckValue asks script.Ini() for it by the key's name.
struct KeyLine {
  int Number;
  std::string Key;  // as written, blanks round it removed
};

// Only spaces and tabs are removed. For " a b " the first other character is at 1 and the last at
// 3, so three characters from 1 give "a b"; text of blanks alone gives empty text.
std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// The key lines of [general] as the profile reader sees them: from its header to the next one,
// empty lines and comments left out.
std::vector<KeyLine> GeneralKeyLines(const ScriptFile& file, std::vector<int>& notKeys) {
  std::vector<KeyLine> keys;
  bool inside = false;
  for (const NumberedLine& line : file.ReaderLines()) {
    const std::string header = HeaderForm(line.Text);
    if (!header.empty()) {
      // The first header after [general] ends the search, so a second [general] further down adds
      // no keys.
      if (inside) break;
      inside = header == "[general]";
      continue;
    }
    const std::string text = Trimmed(line.Text);
    if (!inside || text.empty() || text[0] == ';') continue;
    // The first "=" divides the line, so later ones belong to the value. A line that begins with
    // "=" gives an empty key, which is then reported as unknown.
    const size_t equals = text.find('=');
    if (equals == std::string::npos)
      notKeys.push_back(line.Number);
    else
      keys.push_back({line.Number, Trimmed(text.substr(0, equals))});
  }
  return keys;
}

// Only the written key is lowered, so the names in the table have to be in lower case to be found.
// Null means the key is unknown.
const GeneralKey* Known(const std::string& key) {
  for (const GeneralKey& known : GeneralKeys())
    if (LowerAscii(key) == known.Name) return &known;
  return nullptr;
}

std::vector<std::string> KnownNames() {
  std::vector<std::string> names;
  for (const GeneralKey& known : GeneralKeys()) names.push_back(known.Name);
  return names;
}

// A line of [initialization] may store the installation folder, before any page shows.
bool InitializationSetsInstdir(const ScriptUnderCheck& script) {
  // One assignment anywhere in the section is enough; what it stores is not looked at.
  for (const CommandSection& section : script.CommandSections())
    if (section.Name == "initialization" && section.Section)
      for (const NumberedLine& line : section.Section->Lines)
        if (LowerAscii(script.Parsed(line).ResultVariable) == "$instdir$") return true;
  return false;
}

void CheckFinishOption(const ScriptUnderCheck& script, int line, const std::string& key,
                       const std::string& value, Diagnostics& out) {
  const ScriptLine option = script.Parse(value);
  if (!option.ResultVariable.empty())
    out.Warning(line, "the '=' in " + key + "'s value cuts off '" + option.ResultVariable +
                          "': a Finish option is split like a command line");
  // Here the fields count from 0 with no command word before them: ticked, caption, file. Without
  // a file the rest is not judged, so the line gets one error that shows the whole form.
  if (option.Fields.size() < 3 || option.Field(2).empty()) {
    out.Error(line, key +
                        " needs three fields, ticked (1 or 0), caption and the file to open, "
                        "as in '" +
                        key + "=1,Show the readme,$instdir$readme.txt'");
    return;
  }
  const std::string& ticked = option.Field(0);
  if (ticked != "0" && ticked != "1" && !script.HasVariable(ticked))
    out.Warning(
        line, key + "'s first field '" + ticked + "' leaves the option unticked: only 1 ticks it");
  if (option.Field(1).empty()) out.Warning(line, key + " has an empty caption");
}

void CheckValue(const ScriptUnderCheck& script, const GeneralKey& key, int line, Diagnostics& out) {
  // Called only for a key's first line, the one that counts, so the value read by name belongs to
  // the line reported. The table's fallback stands in when the reader finds no value.
  const std::string value = script.Ini().ReadString(key.Name, key.Fallback);
  const std::string name = key.Name;
  switch (key.Value) {
    case GeneralValue::Flag:
      if (value != "0" && value != "1" && !value.empty())
        out.Warning(line, "'" + name + "=" + value + "' leaves it off: only 1 turns it on");
      return;
    case GeneralValue::UserInfo:
      if (value != "0" && value != "1" && value != "2" && !value.empty())
        out.Warning(line, "'" + name + "=" + value +
                              "' leaves the User Information page out: only 1 or 2 shows it");
      return;
    case GeneralValue::File: {
      if (value.empty()) return;
      // The value is split like a command line and its first field taken as the file. An empty
      // path from PayloadPath is passed over, as there is nothing to look for on disk.
      const std::string path = PayloadPath(script, script.Parse(value).Field(0));
      if (!path.empty() && !platform::FileExists(path))
        out.Error(line, "the " + name + " file " + path + " does not exist: its page is left out");
      return;
    }
    case GeneralValue::FinishOption:
      if (!value.empty()) CheckFinishOption(script, line, name, value, out);
      return;
    // The version is tested in CheckGeneral instead, since a missing one must be reported too and
    // has no line that would lead here.
    case GeneralValue::Version:
    case GeneralValue::Text:
      return;
  }
}

}  // namespace

void CheckGeneral(const ScriptUnderCheck& script, Diagnostics& out) {
  const ScriptFile& file = script.File();
  const ScriptSection* general = file.Find("general");
  if (!general) {
    out.Error(1,
              "there is no [general] section: the run stops at once with \"Invalid script "
              "file version!\"; begin the file with [general] and version=1");
    return;
  }
  std::vector<int> notKeys;
  const std::vector<KeyLine> keys = GeneralKeyLines(file, notKeys);
  for (int line : notKeys)
    out.Warning(line, "this line of [general] is no key=value line: the run never reads it");

  std::map<std::string, int> firstLine;
  for (const KeyLine& key : keys) {
    const std::string lowered = LowerAscii(key.Key);
    if (!firstLine.emplace(lowered, key.Number).second) {
      out.Warning(key.Number, "a second '" + key.Key + "': only the first one counts (line " +
                                  std::to_string(firstLine[lowered]) + ")");
      continue;
    }
    const GeneralKey* known = Known(key.Key);
    if (!known) {
      out.Warning(key.Number, "unknown key '" + key.Key + "': the run never reads it" +
                                  DidYouMean(key.Key, KnownNames()));
      continue;
    }
    CheckValue(script, *known, key.Number, out);
  }

  // A key that is absent is reported at the section's header. The map holds lowered keys, so names
  // must be passed in lower case.
  const auto lineOf = [&](const char* key) {
    const auto found = firstLine.find(key);
    return found == firstLine.end() ? general->HeaderLine : found->second;
  };
  // The fallback of 0 makes a missing version fail the same test as a wrong one; firstLine then
  // tells the two apart for the message.
  if (script.Ini().ReadInteger("version", 0) != 1)
    out.Error(lineOf("version"), firstLine.count("version")
                                     ? "only version=1 is known: the run stops at once with "
                                       "\"Invalid script file version!\""
                                     : "[general] has no version=1: the run stops at once with "
                                       "\"Invalid script file version!\"");
  // Only the key's presence is tested, so an empty "name=" passes.
  if (!firstLine.count("name"))
    out.Warning(general->HeaderLine, "[general] has no name=: the product is called 'Orvanta'");
  // All three have to hold, as any one way of getting a folder is enough: the user's choice, a
  // definstdir that is more than blanks, or an assignment in [initialization].
  if (script.Ini().ReadString("chooseinstdir", "") != "1" &&
      Trimmed(script.Ini().ReadString("definstdir", "")).empty() && !InitializationSetsInstdir(script))
    out.Error(lineOf("definstdir"),
              "the installation folder is empty (no definstdir, or an empty one) and "
              "chooseinstdir is not 1, which hides the Destination Directory page where the user "
              "could name one: the wizard stops on Welcome with Next greyed; give "
              "definstdir=$programs$<product>");
  // With empty text as the fallback, an uninstaller key left out counts as off, just like one set
  // to 0.
  if (script.Ini().ReadString("overinstall", "") == "1" &&
      script.Ini().ReadString("uninstaller", "") != "1")
    out.Warning(lineOf("overinstall"), "overinstall=1 does nothing without uninstaller=1");
}
