// Looks keys up in arbitrary INI text the way the profile-string reader does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "system/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  static const char* const kKeys[] = {"version", "name", "", " a "};
  for (const char* key : kKeys) {
    std::string value;
    if (FindProfileValue(text, "general", key, value) && ProfileResult(value).size() > 1023)
      __builtin_trap();
  }
  return 0;
}
