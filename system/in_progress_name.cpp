#include "system/in_progress_name.h"

#include <cstdint>
#include <cstdio>

#include "base/text.h"

std::string InProgressName(const std::string& name, int attempt) {
  const size_t end = name.find_last_not_of(". ");
  const std::string folded = LowerAscii(name.substr(0, end == std::string::npos ? 0 : end + 1));
  // FNV-1a: every byte of the name moves the digits, and it is the same on every system.
  uint32_t hash = 2166136261u;
  for (unsigned char c : folded) hash = (hash ^ c) * 16777619u;
  char text[16];
  std::snprintf(text, sizeof text, "~%06x.%03d", static_cast<unsigned>(hash & 0xFFFFFFu),
                attempt % kInProgressNameTries);
  return text;
}

std::string InProgressPath(const std::string& path, int attempt) {
  const size_t cut = path.find_last_of("\\/:");
  const size_t start = cut == std::string::npos ? 0 : cut + 1;
  return path.substr(0, start) + InProgressName(path.substr(start), attempt);
}
