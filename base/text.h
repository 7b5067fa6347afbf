#pragma once
// Text helpers shared by every layer. All text is UTF-8; case folding touches only the letters A
// to Z, so every other byte compares exactly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A-Z as a-z, every other byte as it is.
constexpr char LowerAsciiChar(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string LowerAscii(std::string text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The first (last) position of `a` or `b` in `text`, npos when neither is there. For the hot paths
// that look for one of two characters: find_first_of searches its set once per character.
size_t FindEither(std::string_view text, char a, char b);
size_t FindLastEither(std::string_view text, char a, char b);

// Turns text into a signed 32-bit number. Accepted: leading spaces, an optional "-" or "+", then
// decimal digits, or "$" and one to eight hexadecimal digits (taken as the 32-bit pattern, so
// "$FFFFFFFF" is -1), and nothing after. Anything else, the empty text and a decimal value outside
// the signed 32-bit range included, returns false and leaves `value` alone.
bool TextToInt(const std::string& text, int32_t& value);
int32_t TextToIntDef(const std::string& text, int32_t fallback);

// The number that an INI value holds: more than two characters beginning with "0x" or "0X" are
// hexadecimal digits after them, anything else goes through TextToInt.
bool IniTextToInt(const std::string& text, int32_t& value);

// Appends one "\" unless the text already ends with one; empty text stays empty.
std::string AddTrailingBackslash(const std::string& path);

// The parts of a Windows path on either side of its last "\" or ":": the folder keeps that
// character ("C:\App\a.exe" gives "C:\App\" and "a.exe"); without one, the folder is empty and
// the file name is the whole text.
std::string FolderPart(const std::string& path);
std::string FileNamePart(const std::string& path);
// FolderPart as a view into `path`, for a caller that mostly only compares it.
std::string_view FolderPartOf(std::string_view path);

// The text with every occurrence of `ch` removed.
std::string StripChar(const std::string& text, char ch);

// The text as one line a terminal shows safely: control bytes (and DEL) written as "\xNN", and
// everything past `limit` bytes of the result cut off with "..." in its place. For text from
// outside that goes into a message.
std::string PrintableExcerpt(const std::string& text, size_t limit);
