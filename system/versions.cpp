#include "system/versions.h"

#include <algorithm>

#include "base/text.h"
#include "system/platform/file_access.h"
#include "system/setup_source.h"

namespace {

// The low 16 bits of `value` as four upper-case hex digits.
std::string HexWord(uint32_t value) {
  std::string text(4, '0');
  for (int digit = 3; digit >= 0; --digit, value >>= 4)
    text[digit] = "0123456789ABCDEF"[value & 0xF];
  return text;
}

// The part of `text` from `position` up to the next ".", which `position` then passes.
std::string NextPart(const std::string& text, size_t& position) {
  const size_t end = text.find('.', position);
  std::string part = text.substr(position, end - position);
  position = end + 1;
  return part;
}

}  // namespace

std::string ReadVersionString(const std::string& packedOrNot, const std::string& name) {
  // A packed file is read where the platform's own version reader can read it: taken out of the
  // payload, so that it gives the answer it gives for the same file in a folder setup.
  const std::string path = SetupFiles().PathToOpen(packedOrNot);
  uint32_t translation = 0;
  if (!platform::FirstVersionTranslation(path, translation)) return "";
  const std::string table = HexWord(translation) + HexWord(translation >> 16);
  std::string text;
  return platform::VersionStringValue(path, table, name, text) ? text : "";
}

uint8_t CompareVersions(const std::string& first, const std::string& second) {
  if (first.empty() || second.empty()) return kFirstVersionNewerOrUnknown;
  std::string a = first;
  std::string b = second;
  size_t dotsA = std::count(a.begin(), a.end(), '.');
  size_t dotsB = std::count(b.begin(), b.end(), '.');
  for (; dotsA < dotsB; ++dotsA) a += ".0";
  for (; dotsB < dotsA; ++dotsB) b += ".0";
  a += '.';
  b += '.';
  size_t positionA = 0;
  size_t positionB = 0;
  for (size_t part = 0; part <= dotsA; ++part) {
    int32_t numberA = 0;
    int32_t numberB = 0;
    if (!TextToInt(NextPart(a, positionA), numberA) || !TextToInt(NextPart(b, positionB), numberB))
      return kFirstVersionNewerOrUnknown;
    if (numberA < numberB) return kFirstVersionOlder;
    if (numberA > numberB) return kFirstVersionNewerOrUnknown;
  }
  return kVersionsEqual;
}

uint8_t CompareFileVersions(const std::string& first, const std::string& second) {
  return CompareVersions(ReadVersionString(first, "FileVersion"),
                         ReadVersionString(second, "FileVersion"));
}
