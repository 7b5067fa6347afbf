/*
 * Detects a profile's encoding from its raw bytes and converts the text both ways; the detected
 * value must be kept for writing back, since the converted text no longer shows it.
 */
#include "system/posix/profile_encoding.h"

#include "base/codepage.h"

namespace {

const char kUtf16LittleEndianMark[] = "\xFF\xFE";

}  // namespace

// An empty or one-byte file compares unequal without throwing, so it counts as engine bytes.
ProfileEncoding ProfileEncodingOf(const std::string& fileBytes) {
  return fileBytes.compare(0, 2, kUtf16LittleEndianMark) == 0 ? ProfileEncoding::Utf16LittleEndian
                                                             : ProfileEncoding::EngineBytes;
}

std::string ProfileTextOfFile(const std::string& fileBytes, ProfileEncoding encoding) {
  if (encoding == ProfileEncoding::EngineBytes) return fileBytes;
  std::u16string utf16;
  utf16.reserve(fileBytes.size() / 2);
  // A last odd byte is half a character: Windows drops it too.
  for (size_t at = 2; at + 1 < fileBytes.size(); at += 2)
    utf16.push_back(static_cast<char16_t>(static_cast<unsigned char>(fileBytes[at]) |
                                          static_cast<unsigned char>(fileBytes[at + 1]) << 8));
  return kUtf8Mark + Utf8FromUtf16(utf16);
}

std::string ProfileFileOfText(const std::string& text, ProfileEncoding encoding) {
  if (encoding == ProfileEncoding::EngineBytes) return text;
  // Left in, the UTF-8 mark would become a second U+FEFF behind the mark that the output already
  // starts with.
  const std::u16string utf16 = Utf16FromUtf8(StartsWithUtf8Mark(text) ? text.substr(3) : text);
  std::string bytes = kUtf16LittleEndianMark;
  bytes.reserve(2 + utf16.size() * 2);
  for (char16_t unit : utf16) {
    // Low byte first: U+20AC is written as AC 20.
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}
