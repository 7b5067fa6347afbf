// Reads sections out of arbitrary script text; the first byte picks which name to look for.
#include <cstddef>
#include <cstdint>
#include <string>

#include "script/section_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"general", "install", "Main", "a", "my files", ""};
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> lines = SectionLinesFromText(text, kNames[data[0] % 6]);
  size_t total = 0;
  for (const std::string& line : lines) total += line.size();
  if (total > text.size()) __builtin_trap();
  return 0;
}
