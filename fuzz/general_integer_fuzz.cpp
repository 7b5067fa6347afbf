// Reads an integer [general] key (as the script's version is read) from arbitrary value text:
// "0x" and up to eight hexadecimal digits give their 32-bit pattern, and whatever is accepted
// otherwise must be what the text-to-integer conversion accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/text.h"
#include "system/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string ini =
      "[general]\r\nversion=" + std::string(reinterpret_cast<const char*>(data), size) + "\r\n";
  std::string value;
  if (!FindProfileValue(ini, "general", "version", value)) return 0;
  const std::string text = ProfileResult(value);
  int32_t number = 0;
  const bool read = IniTextToInt(text, number);
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] | 0x20) == 'x';
  if (!hex) {
    int32_t plain = 0;
    if (read != TextToInt(text, plain) || (read && plain != number)) __builtin_trap();
    return 0;
  }
  const std::string digits = text.substr(2);
  const bool allHex = digits.size() <= 8 && digits.find_first_not_of("0123456789abcdefABCDEF") ==
                                                std::string::npos;
  if (read != allHex) __builtin_trap();
  if (read && static_cast<uint32_t>(number) != std::strtoul(digits.c_str(), nullptr, 16))
    __builtin_trap();
  return 0;
}
