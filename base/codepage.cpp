/*
 * Converts text between Windows-1252, UTF-8 and UTF-16 by way of single code points. The UTF-8
 * readers walk their input through NextCodePoint, which moves on by at least one byte even when it
 * fails, so their loops end. AppendUtf8 is the one place that writes UTF-8. The conversions report
 * no error: input they cannot carry over becomes a substitute character, and FitsAnsi is the way
 * to learn beforehand whether that would happen on the way to Windows-1252.
 */
#include "base/codepage.h"

#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; the five bytes Windows-1252 leaves undefined map to the
// C1 control of the same number, as Windows' own conversion does.
const uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr uint32_t kReplacement = 0xFFFD;
// Above U+10FFFF, so no decoded character can equal it.
constexpr uint32_t kInvalid = 0xFFFFFFFF;

uint32_t CodePointOf(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

// The Windows-1252 byte of the code point; '?' when it has none.
char AnsiOf(uint32_t codePoint, bool& fits) {
  fits = true;
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<char>(codePoint);
  // The place in the table gives the byte: U+20AC at index 0 is 0x80. U+0081 finds itself at index
  // 1, but U+0080 is not in the table and ends as "?".
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == codePoint) return static_cast<char>(0x80 + i);
  fits = false;
  return '?';
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The code point of the UTF-8 sequence at `at`, which moves past it; kInvalid, past one byte,
// for a byte that starts no valid sequence (overlong forms and surrogates included).
uint32_t NextCodePoint(std::string_view utf8, size_t& at) {
  // There is no bounds check on this read: the caller keeps `at` below the size.
  const unsigned char lead = static_cast<unsigned char>(utf8[at]);
  const int extra = lead < 0x80            ? 0
                    : (lead >> 5) == 6     ? 1
                    : (lead >> 4) == 14    ? 2
                    : (lead >> 3) == 30    ? 3
                                           : -1;
  // A sequence that the text cuts short fails here, before the loop below could read past the end.
  if (extra < 0 || at + extra >= utf8.size()) {
    ++at;
    return kInvalid;
  }
  // The mask keeps the payload bits of the lead byte, 0x0F for two extra bytes. E2 82 AC thus
  // gives 2, then 0x82, then 0x20AC.
  uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = static_cast<unsigned char>(utf8[at + k]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return kInvalid;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  static const uint32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
  // C0 AF decodes to 0x2F, which one byte could hold, so it is refused as below the least value
  // 0x80. Only the lead is skipped, so AF is then judged by itself and fails too.
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
    ++at;
    return kInvalid;
  }
  at += extra + 1;
  return cp;
}

}  // namespace

const char kUtf8Mark[4] = "\xEF\xBB\xBF";

// On fewer than three bytes, compare takes what is there, and the shorter text is unequal.
bool StartsWithUtf8Mark(const std::string& bytes) { return bytes.compare(0, 3, kUtf8Mark) == 0; }

std::string Utf8FromAnsi(const std::string& ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (unsigned char byte : ansi) AppendUtf8(out, CodePointOf(byte));
  return out;
}

std::string AnsiFromUtf8(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  bool fits = true;
  for (size_t at = 0; at < utf8.size();) {
    const uint32_t cp = NextCodePoint(utf8, at);
    out.push_back(cp == kInvalid ? '?' : AnsiOf(cp, fits));
  }
  return out;
}

bool FitsAnsi(const std::string& utf8) {
  bool fits = true;
  // The first character without a byte settles the answer, so the loop stops there.
  for (size_t at = 0; at < utf8.size() && fits;) {
    const uint32_t cp = NextCodePoint(utf8, at);
    if (cp == kInvalid) return false;
    AnsiOf(cp, fits);
  }
  return fits;
}

std::u16string Utf16FromUtf8(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    uint32_t cp = NextCodePoint(utf8, at);
    if (cp == kInvalid) cp = kReplacement;
    if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // U+1F600 less 0x10000 is 0xF600: the upper ten bits 0x3D give D83D, the lower ten 0x200
      // give DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
  }
  return out;
}

std::string Utf8FromUtf16(const std::u16string& utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    uint32_t cp = utf16[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      // The low half is used up; visited again, it would count as a lone surrogate.
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = kReplacement;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

std::string TextOfFile(const std::string& bytes) {
  return StartsWithUtf8Mark(bytes) ? bytes.substr(3) : Utf8FromAnsi(bytes);
}
