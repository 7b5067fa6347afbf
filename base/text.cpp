/*
 * Small, stateless helpers for reading numbers, comparing and searching text, and taking Windows
 * paths apart. The path functions rest on FindLastEither, and the number readers all end in
 * TextToInt, so its rules on signs, range and trailing characters hold for INI values and defaults
 * as well. The searches return npos when they find nothing, and the path functions turn that into
 * an empty folder or a whole file name.
 */
#include "base/text.h"

#include <algorithm>
#include <cstring>

std::string LowerAscii(std::string text) {
  for (char& c : text)
    c = LowerAsciiChar(c);
  return text;
}

size_t FindEither(std::string_view text, char a, char b) {
  // A script line is read in two memchr passes, the second only up to where the first stopped:
  // far fewer instructions than one loop that tests each byte against both. A short text, such as
  // one name of a path, is read byte by byte, which costs less than setting up memchr twice.
  constexpr size_t kShort = 16;
  if (text.size() < kShort) {
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == a || text[i] == b) return i;
    return std::string::npos;
  }
  const char* begin = text.data();
  const void* foundA = std::memchr(begin, a, text.size());
  // Without an `a` the second pass covers the whole text. With one, it covers only what lies
  // before it, so a `b` found there is the earlier of the two.
  const size_t end = foundA ? static_cast<const char*>(foundA) - begin : text.size();
  const void* foundB = std::memchr(begin, b, end);
  if (foundB) return static_cast<const char*>(foundB) - begin;
  return foundA ? end : std::string::npos;
}

size_t FindLastEither(std::string_view text, char a, char b) {
  // The test comes before the decrement, so empty text never enters the body and index 0 is still
  // looked at.
  for (size_t i = text.size(); i-- > 0;)
    if (text[i] == a || text[i] == b) return i;
  return std::string::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAsciiChar(a[i]) != LowerAsciiChar(b[i])) return false;
  }
  return true;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool TextToInt(const std::string& text, int32_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Empty text, blanks alone and a bare sign all end here.
  if (i == text.size()) return false;

  if (text[i] == '$') {
    ++i;
    size_t digits = text.size() - i;
    // Eight digits fill the 32 bits, so the shift below drops none. Leading zeros count towards
    // the eight.
    if (digits == 0 || digits > 8) return false;
    uint32_t bits = 0;
    for (; i < text.size(); ++i) {
      int d = HexDigit(text[i]);
      if (d < 0) return false;
      bits = (bits << 4) | static_cast<uint32_t>(d);
    }
    // Unsigned subtraction wraps, so "-$10" becomes 0xFFFFFFF0, which is -16.
    if (negative) bits = 0u - bits;
    value = static_cast<int32_t>(bits);
    return true;
  }

  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    magnitude = magnitude * 10 + (text[i] - '0');
    // Checked after each digit, so that even a very long number cannot overflow the 64 bits. The
    // limit is one above INT32_MAX to let "-2147483648" through; the same number without the sign
    // is refused below.
    if (magnitude > 2147483648LL) return false;
  }
  int64_t result = negative ? -magnitude : magnitude;
  if (result > INT32_MAX) return false;
  value = static_cast<int32_t>(result);
  return true;
}

int32_t TextToIntDef(const std::string& text, int32_t fallback) {
  int32_t value = fallback;
  return TextToInt(text, value) ? value : fallback;
}

bool IniTextToInt(const std::string& text, int32_t& value) {
  // "0x" alone is too short for this branch and fails in TextToInt at the "x". The "$" brings the
  // limit of eight digits with it.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    return TextToInt("$" + text.substr(2), value);
  return TextToInt(text, value);
}

std::string AddTrailingBackslash(const std::string& path) {
  if (path.empty() || path.back() == '\\') return path;
  return path + '\\';
}

std::string StripChar(const std::string& text, char ch) {
  std::string result = text;
  result.erase(std::remove(result.begin(), result.end(), ch), result.end());
  return result;
}

std::string FolderPart(const std::string& path) { return std::string(FolderPartOf(path)); }

// The result points into the caller's text and is valid only as long as that text is.
std::string_view FolderPartOf(std::string_view path) {
  const size_t cut = FindLastEither(path, '\\', ':');
  return cut == std::string::npos ? std::string_view() : path.substr(0, cut + 1);
}

std::string FileNamePart(const std::string& path) {
  const size_t cut = FindLastEither(path, '\\', ':');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string PrintableExcerpt(const std::string& text, size_t limit) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string shown;
  // Read as unsigned, so that bytes from 0x80 up do not count as below 0x20 where char is signed.
  for (unsigned char c : text) {
    const size_t width = (c < 0x20 || c == 0x7F) ? 4 : 1;
    // An escape goes in whole or not at all: with "ab" shown and a limit of 4, its four bytes
    // would make 6. The dots come on top of the limit.
    if (shown.size() + width > limit) return shown + "...";
    if (width == 1) {
      shown.push_back(static_cast<char>(c));
    } else {
      shown += "\\x";
      shown.push_back(kHex[c >> 4]);
      shown.push_back(kHex[c & 15]);
    }
  }
  return shown;
}
