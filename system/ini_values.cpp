/*
 * Converts between Variant and text around the platform's profile calls, which do the work on the
 * file. A write makes the text first and refuses whatever would break the line layout before the
 * file is touched. A read takes the stored text and, for vkInteger, turns to the fallback only
 * when that text gives no number.
 */
#include "system/ini_values.h"

#include "base/text.h"
#include "system/platform/files.h"

namespace {

bool BreaksLine(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// A key line reads back as another key when the key holds "=", and as a section header when it
// starts with "[".
bool IsStorableKey(const std::string& key) {
  // Leading blanks do not count around a name, so " [t]" would still read back as a header.
  const size_t first = key.find_first_not_of(" \t");
  return key.find('=') == std::string::npos && (first == std::string::npos || key[first] != '[');
}

}  // namespace

Outcome WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                      const Variant& value, ValueKind kind) {
  int32_t number = 0;
  if (kind == vkInteger && !VariantToInt(value, number)) return Failed(SystemError::InvalidName);
  const std::string text = kind == vkInteger ? std::to_string(number) : VariantToText(value);
  if (BreaksLine(section) || BreaksLine(key) || BreaksLine(text) || !IsStorableKey(key))
    return Failed(SystemError::InvalidName);
  return platform::SetProfileString(file, section, key, text) ? Done() : FailedNow();
}

Variant ReadIniValue(const std::string& file, const std::string& section, const std::string& key,
                     const Variant& fallback, ValueKind kind) {
  if (kind == vkString) return platform::ReadProfileString(file, section, key, VariantToText(fallback));
  int32_t number = 0;
  // The stored text comes first: with a fallback of 9, "huge=2147483648" does not fit and gives 9.
  if (IniTextToInt(platform::ReadProfileString(file, section, key, ""), number) ||
      VariantToInt(fallback, number))
    return number;
  return fallback;
}
