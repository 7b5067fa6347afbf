#include "run/log_integrity.h"

#include <vector>

#include "base/sha256.h"
#include "base/text.h"
#include "run/uninstall_entry.h"
#include "script/script_error.h"
#include "system/platform.h"
#include "system/registry.h"

const char kLogDigestValue[] = "UninstallLogSha256";

namespace {

// The log that an entry's uninstall command ("<uninstaller>" -uninstall "<log>") runs; empty for
// a command of another form.
std::string LogOfCommand(const std::string& command) {
  const std::string switchWord = " -uninstall \"";
  const size_t start = command.find(switchWord);
  if (start == std::string::npos) return "";
  const size_t open = start + switchWord.size();
  const size_t close = command.find('"', open);
  return close == std::string::npos ? "" : command.substr(open, close - open);
}

}  // namespace

std::string UninstallLogDigest(const std::string& logBytes) { return Sha256Hex(logBytes); }

void RequireUnchangedLog(const std::string& logPath) {
  std::string bytes;
  bool read = false;  // the log is read once an entry asks for its digest
  for (const std::string& name : RegistrySubKeyNames(kUninstallListKey)) {
    const std::string key = kUninstallListKey + std::string("\\") + name;
    const std::string command =
        VariantToText(ReadRegistryValue(key, "UninstallString", std::string(), vkString));
    if (!EqualsIgnoreCase(LogOfCommand(command), logPath)) continue;
    const std::string digest =
        VariantToText(ReadRegistryValue(key, kLogDigestValue, std::string(), vkString));
    if (digest.empty()) continue;
    if (!read) {
      if (!platform::ReadFileContents(logPath, bytes)) bytes.clear();
      read = true;
    }
    if (!EqualsIgnoreCase(UninstallLogDigest(bytes), digest))
      throw FatalScriptError("The uninstall information was changed after the installation.");
  }
}
