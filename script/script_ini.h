#pragma once
// The [general] section of a setup script, read through the platform's profile-string reader.
#include <cstdint>
#include <string>

class ScriptIni {
 public:
  explicit ScriptIni(std::string scriptPath) : path_(std::move(scriptPath)) {}

  const std::string& Path() const { return path_; }
  // An absent key gives `fallback`; a key with an empty value gives empty text.
  std::string ReadString(const std::string& key, const std::string& fallback) const;
  // Decimal, or hexadecimal after "0x"/"0X"; an absent key or a value that is no number gives
  // `fallback`.
  int32_t ReadInteger(const std::string& key, int32_t fallback) const;

 private:
  std::string path_;
};

// A [general] key with the default it has when absent, expanded where the script format expands
// it (definstdir, license, readme) with the variables as they are now. `deinstallname` defaults
// to `name` as written in the file.
std::string ReadGeneralKey(const ScriptIni& ini, const std::string& key);

// Accepts only script format version 1; any other version, an absent or non-numeric one included,
// ends the run with "Invalid script file version!".
void CheckScriptVersion(const ScriptIni& ini);
