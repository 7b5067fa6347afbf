// Reads and writes keys in arbitrary INI text the way our INI engine does: nothing may crash, and
// a value just written must be the one read back. Names and values are UTF-8 on the engine's side;
// the value is any Windows-1252 text, which a file of either encoding can hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/codepage.h"
#include "system/ini_text.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

// A value that survives a line of an INI file unchanged: no line break or NUL inside, no blanks
// around it.
std::string StorableValue(const std::string& bytes) {
  std::string value;
  for (char c : bytes)
    if (c != '\n' && c != '\r' && c != '\0') value += c;
  while (!value.empty() && IsBlank(value.back())) value.pop_back();
  size_t start = 0;
  while (start < value.size() && IsBlank(value[start])) ++start;
  return value.substr(start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  static const char* const kSections[] = {"general", " Main ", "CAF\xC3\x89", "a]b"};
  static const char* const kKeys[] = {"name", " Key ", "", "\xC3\xA9t\xC3\xA9", "x y"};
  const char* section = kSections[data[0] % 4];
  const char* key = kKeys[data[1] % 5];
  const char* rest = reinterpret_cast<const char*>(data) + 3;
  const size_t valueSize = std::min<size_t>(data[2] % 32, size - 3);
  const std::string value = Utf8FromAnsi(StorableValue(std::string(rest, valueSize)));
  const std::string text(rest + valueSize, size - 3 - valueSize);

  std::string found, written, readBack;
  FindProfileValue(text, section, key, found);
  if (!WithProfileValue(text, section, key, value, written)) __builtin_trap();
  if (!FindProfileValue(written, section, key, readBack) || readBack != value) __builtin_trap();
  return 0;
}
