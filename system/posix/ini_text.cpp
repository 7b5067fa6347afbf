/*
 * Finds one key's value in INI text held in memory and, as a separate step, shapes a found value
 * for handing out. The search walks the lines in order, enters the first section whose name
 * matches and gives up at the next header, so a later section of the same name is never read. The
 * raw value keeps its quotes and full length until the second step strips and cuts it. Nothing is
 * remembered between calls.
 */
#include "system/posix/ini_text.h"

#include "base/text.h"
#include "system/posix/codepage.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string Trimmed(const std::string& text, size_t begin, size_t end) {
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  std::string result = text.substr(begin, end - begin);
  // The profile functions hand texts around as C strings, so a NUL ends a name or a value.
  size_t nul = result.find('\0');
  if (nul != std::string::npos) result.resize(nul);
  return result;
}

// Position of the first `ch` in [begin, end), or `end`.
size_t FindIn(const std::string& text, char ch, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i)
    if (text[i] == ch) return i;
  return end;
}

// Position of the last `ch` in [begin, end), or `end`.
size_t FindLastIn(const std::string& text, char ch, size_t begin, size_t end) {
  // `i` stays one past the character looked at, so the unsigned index cannot wrap when `begin` is
  // 0.
  for (size_t i = end; i > begin; --i)
    if (text[i - 1] == ch) return i - 1;
  return end;
}

const char kUtf8Mark[] = "\xEF\xBB\xBF";

}  // namespace

bool FindProfileValue(const std::string& iniText, const std::string& section,
                      const std::string& key, std::string& value) {
  // A text shorter than three bytes compares unequal, so substr(3) runs only when the mark is
  // there.
  const bool utf8 = iniText.compare(0, 3, kUtf8Mark) == 0;
  const std::string text = utf8 ? AnsiFromUtf8(iniText.substr(3)) : std::string();
  const std::string& lines = utf8 ? text : iniText;
  const std::string wantedSection = Trimmed(section, 0, section.size());
  const std::string wantedKey = Trimmed(key, 0, key.size());
  if (wantedSection.empty()) return false;

  bool inSection = false;
  size_t pos = 0;
  while (pos < lines.size()) {
    size_t end = lines.find('\n', pos);
    if (end == std::string::npos) end = lines.size();
    size_t begin = pos;
    // Moved on before the line is trimmed, since every `continue` below relies on it to reach the
    // next line.
    pos = end + 1;
    while (begin < end && IsBlank(lines[begin])) ++begin;
    while (end > begin && IsBlank(lines[end - 1])) --end;
    if (begin == end) continue;

    if (lines[begin] == '[') {
      // The last bracket closes the name: "[a]b] c" names "a]b". Without a closing bracket the
      // line is read as a key line.
      size_t close = FindLastIn(lines, ']', begin + 1, end);
      if (close != end) {
        if (inSection) return false;
        std::string name = lines.substr(begin + 1, close - begin - 1);
        name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
        inSection = EqualsIgnoreCase(name, wantedSection);
        continue;
      }
    }
    if (!inSection) continue;

    size_t equals = FindIn(lines, '=', begin, end);
    bool hasValue = equals != end;
    if (!EqualsIgnoreCase(Trimmed(lines, begin, hasValue ? equals : end), wantedKey)) continue;
    // The first line with the key decides, even when it has no "=" and a later one does.
    if (!hasValue) return false;
    value = Trimmed(lines, equals + 1, end);
    return true;
  }
  return false;
}

std::string ProfileResult(const std::string& value) {
  std::string result = value;
  // The size check keeps a lone quote from counting as a pair.
  if (result.size() >= 2 && (result[0] == '"' || result[0] == '\'') &&
      result.back() == result[0])
    result = result.substr(1, result.size() - 2);
  // Cut after the quotes are gone, so a quoted text of 1025 bytes keeps all 1023 inside.
  if (result.size() > 1023) result.resize(1023);
  return result;
}
