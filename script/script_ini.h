#pragma once
// The setup script of a run, one object handed to whoever reads it: the [general] keys through
// our profile reader, the command sections through the section reader. The file is Windows-1252
// text, or UTF-8 when it starts with the UTF-8 byte order mark; what it answers is UTF-8.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "script/section_reader.h"
#include "script/variables.h"

// Every read answers from the file as it is on disk at that moment. What was read (the text with
// its section index, and each [general] value) is kept only while the file's stamp stays the same,
// so a script of thousands of sections is read once, and a changed file is read again.
class ScriptIni {
 public:
  explicit ScriptIni(std::string scriptPath) : path_(std::move(scriptPath)) {}

  const std::string& Path() const { return path_; }
  // A [general] key exactly as the profile reader gives it: an absent key gives `fallback`, a key
  // with an empty value gives empty text.
  std::string ReadString(const std::string& key, const std::string& fallback) const;
  // Decimal, or hexadecimal after "0x"/"0X"; an absent key or a value that is no number gives
  // `fallback`.
  int32_t ReadInteger(const std::string& key, int32_t fallback) const;
  // Empties `lines` and fills it with the raw lines of the section (see section_reader.h). A file
  // that cannot be read gives an empty section.
  void ReadSection(const std::string& sectionName, std::vector<std::string>& lines) const;
  // Lets go of the file's text kept for reading sections; the next such read reads the file
  // again. A run lets go of it while its work list runs, so that the text of a long script is
  // not held beside the lines it gave.
  void ForgetText() const;

 private:
  // Forgets what was kept when the file's stamp has changed; the stamp now, empty when the file
  // cannot be examined.
  const std::string& Refresh() const;
  // The file's bytes as they are now; empty when it cannot be read.
  std::string Bytes() const;
  // The bytes read while the file has `stamp_`.
  const std::string& KeptBytes() const;

  std::string path_;
  // What was read while the file had `stamp_`. A change to the file while it is being read gives
  // it a new stamp, so what was read then is read again at the next read.
  mutable std::string stamp_;
  mutable std::shared_ptr<const std::string> bytes_;
  mutable std::unique_ptr<ScriptText> text_;
  mutable std::map<std::pair<std::string, std::string>, std::string> general_;  // (key, fallback)
};

// What a [general] key's value is, as far as a look at the script before a run can tell.
enum class GeneralValue {
  Version,       // the script format's version: 1
  Text,          // any text
  Flag,          // "1" turns it on, anything else leaves it off
  UserInfo,      // "1" or "2" turns it on, anything else leaves it off
  File,          // a file that must exist for its page to show
  FinishOption,  // ticked,caption,file: an offer on the last page
};

struct GeneralKey {
  const char* Name;
  const char* Fallback;  // the value of an absent key
  bool Expanded;         // its variables are expanded when it is read
  GeneralValue Value;
};

// Every key of [general], in the order the run reads them. `deinstallname`'s fallback is `name`
// as written in the file; `version` is read as a number (CheckScriptVersion).
const std::vector<GeneralKey>& GeneralKeys();

// A [general] key with the default it has when absent, expanded where the script format expands
// it (definstdir, license, readme) with `variables` as they are now. `deinstallname` defaults
// to `name` as written in the file.
std::string ReadGeneralKey(const ScriptIni& ini, const std::string& key,
                           const TVariableTable& variables);

// The name of the product's key in the system's list of uninstallable programs for the entry
// name `entryName` (`deinstallname`): a backslash inside it would address a key further down (and
// a name of "\" the list itself), so each one is written as "/". Deployment tools find the product
// by this name.
std::string UninstallEntryKeyName(const std::string& entryName);

// Accepts only script format version 1; any other version, an absent or non-numeric one included,
// ends the run with "Invalid script file version!".
void CheckScriptVersion(const ScriptIni& ini);
