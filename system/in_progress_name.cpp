#include "system/in_progress_name.h"

#include <cstdint>

#include "base/text.h"

std::string InProgressName(std::string_view name, int attempt) {
  const size_t end = name.find_last_not_of(". ");
  // FNV-1a of the name folded to lower case: every byte of the name moves the digits, and it is
  // the same on every system.
  uint32_t hash = 2166136261u;
  for (const char c : name.substr(0, end == std::string_view::npos ? 0 : end + 1))
    hash = (hash ^ static_cast<unsigned char>(LowerAsciiChar(c))) * 16777619u;
  // "~" and six hexadecimal digits of the hash, "." and the attempt in three decimal digits,
  // spelt by hand: the formatted printing of the Windows runtime costs the executable 26 KB.
  std::string text = "~000000.000";
  for (size_t digit = 6; digit >= 1; --digit, hash >>= 4)
    text[digit] = "0123456789abcdef"[hash & 15];
  for (int digit = 10, number = attempt % kInProgressNameTries; digit >= 8; --digit, number /= 10)
    text[digit] = static_cast<char>('0' + number % 10);
  return text;
}

std::string InProgressPath(const std::string& path, int attempt) {
  const size_t cut = path.find_last_of("\\/:");
  const size_t start = cut == std::string::npos ? 0 : cut + 1;
  return path.substr(0, start) + InProgressName(std::string_view(path).substr(start), attempt);
}
