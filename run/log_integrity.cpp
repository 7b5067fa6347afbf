/*
 * Ties an uninstall log to the registry entries whose command runs it, through SHA-256 digests
 * those entries keep. VouchForBoth puts the coming text's digest after the present one, and
 * RequireUnchangedLog accepts a match with either. Both rely on one blank as the separator, as
 * does FirstDigest.
 */
#include "run/log_integrity.h"

#include <algorithm>
#include <vector>

#include "base/sha256.h"
#include "base/text.h"
#include "run/uninstall_log.h"
#include "script/script_error.h"
#include "system/platform/files.h"
#include "system/registry.h"

const char kLogDigestValue[] = "UninstallLogSha256";

namespace {

// The first digest the entry at `key` keeps; empty when it keeps none.
std::string FirstDigest(const std::string& key) {
  const std::string kept =
      VariantToText(ReadRegistryValue(key, kLogDigestValue, std::string(), vkString));
  return kept.substr(0, kept.find(' '));
}

}  // namespace

std::string UninstallLogDigest(const std::string& logBytes) { return Sha256Hex(logBytes); }

void RequireUnchangedLog(const std::string& logPath) {
  std::string bytes;
  bool read = false;  // the log is read once an entry asks for its digest
  for (const std::string& key : EntriesOfLog(logPath)) {
    const std::string kept =
        VariantToText(ReadRegistryValue(key, kLogDigestValue, std::string(), vkString));
    if (kept.empty()) continue;
    if (!read) {
      // An unreadable log is hashed as empty text, so a missing file still has to match a digest.
      if (!platform::ReadFileContents(logPath, bytes)) bytes.clear();
      read = true;
    }
    const std::string digest = UninstallLogDigest(bytes);
    bool vouched = false;
    // For "A B" the passes compare 0 to 1, then 2 to 3; the last digest has no blank after it, so
    // its end is the text's size.
    for (size_t start = 0; start < kept.size() && !vouched;) {
      const size_t end = std::min(kept.find(' ', start), kept.size());
      vouched = EqualsIgnoreCase(kept.substr(start, end - start), digest);
      start = end + 1;
    }
    if (!vouched)
      throw FatalScriptError("The uninstall information was changed after the installation.");
  }
}

void VouchForBoth(const std::string& logPath, const std::string& text) {
  const std::string next = UninstallLogDigest(text);
  for (const std::string& key : EntriesOfLog(logPath)) {
    const std::string now = FirstDigest(key);
    // An entry without a digest stays so: given the new one alone, it would refuse the old log if
    // the replacement never happened.
    if (!now.empty() && now != next)
      WriteRegistryValue(key, kLogDigestValue, now + " " + next, vkString);
  }
}
