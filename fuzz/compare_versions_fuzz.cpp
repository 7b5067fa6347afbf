// Compares two arbitrary texts (the input split at its first zero byte) both ways round. Besides
// not crashing, the codes must agree: equal both ways or neither, and older one way means
// newer-or-unknown the other.
#include <cstddef>
#include <cstdint>
#include <string>

#include "system/versions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string first = input.substr(0, split);
  const std::string second = split == std::string::npos ? std::string() : input.substr(split + 1);
  const uint8_t forward = CompareVersions(first, second);
  const uint8_t backward = CompareVersions(second, first);
  if (forward > kFirstVersionNewerOrUnknown) __builtin_trap();
  if ((forward == kVersionsEqual) != (backward == kVersionsEqual)) __builtin_trap();
  if (forward == kFirstVersionOlder && backward != kFirstVersionNewerOrUnknown) __builtin_trap();
  return 0;
}
