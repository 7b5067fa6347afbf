/*
 * Answers reads of a setup script from memory for as long as the file on disk keeps its stamp.
 * Each read goes through Refresh first, which drops the bytes, the section index and the looked-up
 * keys together once the stamp differs; what is needed after that is loaded on demand. The free
 * functions put the defaults and rules of [general] on top of these raw reads.
 */
#include "script/script_ini.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/text.h"
#include "script/script_error.h"
#include "system/ini_text.h"
#include "system/platform/files.h"

const std::string& ScriptIni::Refresh() const {
  const std::string stamp = platform::FileStamp(path_);
  if (stamp != stamp_) {
    stamp_ = stamp;
    bytes_.reset();
    text_.reset();
    general_.clear();
  }
  return stamp_;
}

std::string ScriptIni::Bytes() const {
  std::string bytes;
  if (!platform::ReadFileContents(path_, bytes)) bytes.clear();
  return bytes;
}

// Does not look at the stamp itself, so a caller runs Refresh first; otherwise the bytes of an
// older file could come back.
const std::string& ScriptIni::KeptBytes() const {
  if (!bytes_) bytes_ = std::make_shared<const std::string>(Bytes());
  return *bytes_;
}

// Without a stamp there is nothing to tell a change by, so the file is read afresh and the answer
// is not kept.
std::string ScriptIni::ReadString(const std::string& key, const std::string& fallback) const {
  // Read by our own profile reader, which has the rules of the system's, so that the script's
  // Windows-1252 (or marked UTF-8) text means the same characters whatever the machine's code
  // page.
  if (Refresh().empty()) return ProfileStringFromText(Bytes(), "general", key, fallback);
  // The fallback is part of the map's key because it is the answer for an absent key: in a script
  // without a name, asking with "Orvanta" and asking with "" must give different texts.
  auto kept = general_.find({key, fallback});
  if (kept == general_.end())
    kept = general_
               .emplace(std::make_pair(key, fallback),
                        ProfileStringFromText(KeptBytes(), "general", key, fallback))
               .first;
  return kept->second;
}

// Reads with an empty fallback, so an absent key fails the conversion as any non-number does, and
// `fallback` is returned.
int32_t ScriptIni::ReadInteger(const std::string& key, int32_t fallback) const {
  int32_t value = fallback;
  return IniTextToInt(ReadString(key, ""), value) ? value : fallback;
}

void ScriptIni::ReadSection(const std::string& sectionName, std::vector<std::string>& lines) const {
  lines.clear();
  if (Refresh().empty()) return;
  if (!text_) {
    const std::string& bytes = KeptBytes();
    // A script in plain ASCII is its own text: held once, and not converted to find that out.
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    text_ = ascii ? std::make_unique<ScriptText>(bytes_)
                  : std::make_unique<ScriptText>(TextOfFile(bytes));
  }
  lines = text_->Section(sectionName);
}

// Both go, since for an ASCII script text_ shares the bytes and would keep them alive. general_
// stays, so keys already looked up still answer while the stamp holds.
void ScriptIni::ForgetText() const {
  text_.reset();
  bytes_.reset();
}

namespace {

using V = GeneralValue;

const std::vector<GeneralKey> kGeneralKeys = {
    {"version", "0", false, V::Version},
    {"name", "Orvanta", false, V::Text},
    {"definstdir", "", true, V::Text},
    {"chooseinstdir", "", false, V::Flag},
    {"overinstall", "", false, V::Flag},
    {"uninstaller", "", false, V::Flag},
    {"license", "", true, V::File},
    {"readme", "", true, V::File},
    {"userinfo", "", false, V::UserInfo},
    {"userdefined", "1", false, V::Flag},
    {"shortcutfolder", "", false, V::Text},
    {"run1", "", false, V::FinishOption},
    {"run2", "", false, V::FinishOption},
    {"run3", "", false, V::FinishOption},
    {"deinstallname", "", false, V::Text},
    {"deinstalluserdefined", "0", false, V::Flag},
    // What the uninstall entry shows beside the name.
    {"displayversion", "", false, V::Text},
    {"publisher", "", false, V::Text},
    {"url", "", false, V::Text},
    {"displayicon", "", true, V::Text},
    // What package managers show of the product: one line about it.
    {"description", "", false, V::Text},
};

}  // namespace

const std::vector<GeneralKey>& GeneralKeys() { return kGeneralKeys; }

std::string ReadGeneralKey(const ScriptIni& ini, const std::string& key,
                           const TVariableTable& variables) {
  const std::string wanted = LowerAscii(key);
  // Handled before the table, whose fallbacks are fixed texts: with name=Demo and no deinstallname
  // this gives "Demo", and with neither it gives "", not "Orvanta".
  if (wanted == "deinstallname") return ini.ReadString(key, ini.ReadString("name", ""));
  for (const GeneralKey& entry : kGeneralKeys) {
    if (wanted != entry.Name) continue;
    std::string value = ini.ReadString(key, entry.Fallback);
    if (entry.Expanded) variables.Expand(value);
    return value;
  }
  return ini.ReadString(key, "");
}

std::string UninstallEntryKeyName(const std::string& entryName) {
  std::string keyName = entryName;
  for (char& ch : keyName)
    if (ch == '\\') ch = '/';
  return keyName;
}

// The fallback 0 turns an absent or non-numeric version into one that is refused.
void CheckScriptVersion(const ScriptIni& ini) {
  if (ini.ReadInteger("version", 0) != 1) throw FatalScriptError("Invalid script file version!");
}
