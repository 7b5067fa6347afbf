#include "system/ini_text.h"

#include "base/codepage.h"
#include "base/text.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void TrimRange(const std::string& text, size_t& begin, size_t& end) {
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
}

// The profile functions hand texts around as C strings, so a NUL ends a name or a value.
size_t CutAtNul(const std::string& text, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i)
    if (text[i] == '\0') return i;
  return end;
}

std::string Trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  TrimRange(text, begin, end);
  return text.substr(begin, CutAtNul(text, begin, end) - begin);
}

// Position of the first `ch` in [begin, end), or `end`.
size_t FindIn(const std::string& text, char ch, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i)
    if (text[i] == ch) return i;
  return end;
}

// Position of the last `ch` in [begin, end), or `end`.
size_t FindLastIn(const std::string& text, char ch, size_t begin, size_t end) {
  for (size_t i = end; i > begin; --i)
    if (text[i - 1] == ch) return i - 1;
  return end;
}

// The UTF-8 text as the file holds it: unchanged in a file with the UTF-8 mark, in Windows-1252
// in any other, where a character that code page cannot hold becomes "?", as Windows' profile
// functions write it on a Western machine.
std::string InFile(const std::string& utf8, bool utf8File) {
  return utf8File ? utf8 : AnsiFromUtf8(utf8);
}

// Whether text[begin, end), up to a NUL, names `wanted` (in the file's encoding) but for A-Z
// case. Compared in place: a write scans the whole file, so this runs once per line per write.
bool NameEquals(const std::string& text, size_t begin, size_t end, const std::string& wanted) {
  end = CutAtNul(text, begin, end);
  if (end - begin != wanted.size()) return false;
  for (size_t i = 0; i < wanted.size(); ++i)
    if (LowerChar(text[begin + i]) != LowerChar(wanted[i])) return false;
  return true;
}

// A line ends at a line feed, at a carriage return, or at the pair: files written with any of
// the three conventions read the same.
size_t LineEndFrom(const std::string& text, size_t pos) {
  const size_t end = text.find_first_of("\r\n", pos);
  return end == std::string::npos ? text.size() : end;
}

// Where the line after the one ending at `end` begins.
size_t NextLineStart(const std::string& text, size_t end) {
  if (end >= text.size()) return end;
  const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
  return end + (pair ? 2 : 1);
}

// Where a key stands in an INI text, found the way the profile reader looks for it.
struct ProfileSpot {
  bool sectionFound = false;
  // Just past the line end of the section's last key line (or of its header): where a new key of
  // the section goes.
  size_t newKeyAt = 0;
  bool keyFound = false;
  size_t lineEnd = 0;  // end of the key line without its trailing blanks
  size_t equals = 0;   // the key line's first "=", or lineEnd when it has none
};

// Names `section` and `key` in the file's encoding.
ProfileSpot LocateProfileKey(const std::string& text, bool utf8, const std::string& section,
                             const std::string& key) {
  ProfileSpot spot;
  if (section.empty()) return spot;
  bool inSection = false;
  size_t pos = utf8 ? 3 : 0;
  while (pos < text.size()) {
    size_t end = LineEndFrom(text, pos);
    size_t begin = pos;
    pos = NextLineStart(text, end);
    TrimRange(text, begin, end);
    if (begin == end) continue;

    if (text[begin] == '[') {
      size_t close = FindLastIn(text, ']', begin + 1, end);
      if (close != end) {
        if (inSection) return spot;
        // "[ General ]" names the section General: blanks inside the brackets do not count.
        size_t nameBegin = begin + 1, nameEnd = close;
        TrimRange(text, nameBegin, nameEnd);
        inSection = NameEquals(text, nameBegin, nameEnd, section);
        if (inSection) {
          spot.sectionFound = true;
          spot.newKeyAt = pos;
        }
        continue;
      }
    }
    if (!inSection) continue;
    if (text[begin] != ';') spot.newKeyAt = pos;

    size_t equals = FindIn(text, '=', begin, end);
    size_t nameEnd = equals;
    TrimRange(text, begin, nameEnd);
    if (!NameEquals(text, begin, nameEnd, key)) continue;
    spot.keyFound = true;
    spot.lineEnd = end;
    spot.equals = equals;
    return spot;
  }
  return spot;
}

// The text with [from, to) replaced by `insert`, built in one piece: INI files can be large, and
// every write rewrites the whole text.
std::string Spliced(const std::string& text, size_t from, size_t to, const std::string& insert) {
  std::string result;
  result.reserve(text.size() - (to - from) + insert.size());
  result.append(text, 0, from);
  result.append(insert);
  result.append(text, to, std::string::npos);
  return result;
}

// The line end new lines get: the one the text's first line has, CRLF when there is none.
std::string LineEndOf(const std::string& text) {
  const size_t end = LineEndFrom(text, 0);
  if (end == text.size()) return "\r\n";
  return text.substr(end, NextLineStart(text, end) - end);
}

}  // namespace

bool FindProfileValue(const std::string& iniText, const std::string& section,
                      const std::string& key, std::string& value) {
  const bool utf8 = StartsWithUtf8Mark(iniText);
  const ProfileSpot spot = LocateProfileKey(iniText, utf8, InFile(Trimmed(section), utf8),
                                            InFile(Trimmed(key), utf8));
  if (!spot.keyFound || spot.equals == spot.lineEnd) return false;
  size_t begin = spot.equals + 1, end = spot.lineEnd;
  TrimRange(iniText, begin, end);
  std::string found = iniText.substr(begin, CutAtNul(iniText, begin, end) - begin);
  value = utf8 ? found : Utf8FromAnsi(found);
  return true;
}

namespace {

// The text cut to at most 1023 characters' worth of bytes, never inside a UTF-8 sequence.
void CutToProfileLimit(std::string& text) {
  if (text.size() <= 1023) return;
  size_t cut = 1023;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
}

}  // namespace

std::string ProfileResult(const std::string& value) {
  std::string result = value;
  if (result.size() >= 2 && (result[0] == '"' || result[0] == '\'') &&
      result.back() == result[0])
    result = result.substr(1, result.size() - 2);
  CutToProfileLimit(result);
  return result;
}

std::string ProfileStringFromText(const std::string& iniText, const std::string& section,
                                  const std::string& key, const std::string& fallback) {
  std::string value;
  if (FindProfileValue(iniText, section, key, value)) return ProfileResult(value);
  std::string result = fallback;
  while (!result.empty() && result.back() == ' ') result.pop_back();
  CutToProfileLimit(result);
  return result;
}

bool WithProfileValue(const std::string& iniText, const std::string& section,
                      const std::string& key, const std::string& value, std::string& result) {
  const std::string wantedSection = Trimmed(section), wantedKey = Trimmed(key);
  if (wantedSection.empty()) return false;
  const bool utf8 = StartsWithUtf8Mark(iniText);
  auto encoded = [utf8](const std::string& text) { return InFile(text, utf8); };
  const std::string newValue = encoded(value.substr(0, value.find('\0')));
  const ProfileSpot spot =
      LocateProfileKey(iniText, utf8, encoded(wantedSection), encoded(wantedKey));

  if (spot.keyFound && spot.equals != spot.lineEnd) {
    size_t valueBegin = spot.equals + 1;
    while (valueBegin < spot.lineEnd && IsBlank(iniText[valueBegin])) ++valueBegin;
    result = Spliced(iniText, valueBegin, spot.lineEnd, newValue);
    return true;
  }
  if (spot.keyFound) {
    result = Spliced(iniText, spot.lineEnd, spot.lineEnd, "=" + newValue);
    return true;
  }

  const std::string lineEnd = LineEndOf(iniText);
  std::string lines = encoded(wantedKey) + "=" + newValue + lineEnd;
  size_t at = spot.newKeyAt;
  if (!spot.sectionFound) {
    lines = "[" + encoded(wantedSection) + "]" + lineEnd + lines;
    at = iniText.size();
  }
  const bool openLine =
      at > (utf8 ? 3u : 0u) && iniText[at - 1] != '\n' && iniText[at - 1] != '\r';
  result = Spliced(iniText, at, at, (openLine ? lineEnd : "") + lines);
  return true;
}
