/*
 * Cuts a script into lines and finds its sections by header. The ScriptText constructor runs over
 * the text once and stores, for each header form, the offset behind that header; Section and
 * LineNumber start from this offset and cut lines again with the same NextLine, so they agree on
 * what a section holds. The index holds offsets into the shared text, so that text must not change
 * while a ScriptText uses it.
 */
#include "script/section_reader.h"

#include "base/text.h"

namespace {

size_t ReaderEnd(const std::string& text) {
  const size_t eof = text.find('\x1a');
  return eof == std::string::npos ? text.size() : eof;
}

// The next line from `pos` under the script's line-end rules; false at `end`.
bool NextLine(const std::string& text, size_t end, size_t& pos, LineSpan& line) {
  if (pos >= end) return false;
  line.Begin = pos;
  size_t cr = text.find('\r', pos);
  if (cr == std::string::npos || cr >= end) {
    line.Length = end - pos;
    pos = end;
  } else {
    line.Length = cr - pos;
    pos = cr + 1;
    if (pos < end && text[pos] == '\n') ++pos;
  }
  return true;
}

// The header form of a line into `form`, reused from line to line; false for no header. Only a
// line whose first and last characters other than spaces are brackets can be one, so no other
// line is copied, however long.
bool ReadHeaderForm(std::string_view line, std::string& form) {
  form.clear();
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos || line[first] != '[') return false;
  const size_t last = line.find_last_not_of(' ');
  if (last == first || line[last] != ']') return false;
  for (char c : line.substr(first, last - first + 1)) {
    if (c == ' ') continue;
    form.push_back(LowerAsciiChar(c));
  }
  return form.size() >= 2 && form.front() == '[' && form.back() == ']';
}

}  // namespace

std::vector<LineSpan> ReaderLines(const std::string& text) {
  std::vector<LineSpan> lines;
  const size_t end = ReaderEnd(text);
  size_t pos = 0;
  LineSpan line{};
  while (NextLine(text, end, pos, line)) lines.push_back(line);
  return lines;
}

std::string HeaderForm(std::string_view line) {
  std::string form;
  // Empty text cannot be mistaken for a header, since the shortest form is "[]".
  return ReadHeaderForm(line, form) ? form : std::string();
}

ScriptText::ScriptText(std::string text)
    : ScriptText(std::make_shared<const std::string>(std::move(text))) {}

// `text` must not be null: ReaderEnd reads through text_, which is set first because it is
// declared before end_.
ScriptText::ScriptText(std::shared_ptr<const std::string> text)
    : text_(std::move(text)), end_(ReaderEnd(*text_)) {
  size_t pos = 0;
  LineSpan line{};
  std::string form;
  // NextLine has already moved `pos` past the header's line end, so "[a]\r\nx" stores 5, the
  // offset of "x". emplace leaves an existing key alone, which makes the first of two equal
  // headers count.
  while (NextLine(*text_, end_, pos, line))
    if (ReadHeaderForm(std::string_view(*text_).substr(line.Begin, line.Length), form))
      sectionStarts_.emplace(form, pos);
}

std::vector<std::string> ScriptText::Section(const std::string& sectionName) const {
  std::vector<std::string> lines;
  auto start = sectionStarts_.find("[" + LowerAscii(sectionName) + "]");
  if (start == sectionStarts_.end()) return lines;
  size_t pos = start->second;
  LineSpan line{};
  while (NextLine(*text_, end_, pos, line) && line.Length > 0)
    lines.push_back(text_->substr(line.Begin, line.Length));
  return lines;
}

int ScriptText::LineNumber(const std::string& sectionName, size_t index) const {
  auto start = sectionStarts_.find("[" + LowerAscii(sectionName) + "]");
  if (start == sectionStarts_.end()) return 0;
  size_t pos = start->second;
  LineSpan line{};
  const std::string& text = *text_;
  for (size_t i = 0; i <= index; ++i)
    if (!NextLine(text, end_, pos, line) || line.Length == 0) return 0;
  // Counts from the start of the whole text, and by other rules than NextLine: in
  // "[a]\r\nx\ny\r\nz" the line "z" has index 1 but number 4, as the lone line feed counts too. A
  // CR LF counts once, at its line feed.
  int number = 1;
  for (size_t i = 0; i < line.Begin; ++i)
    number += text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'));
  return number;
}

// Copies and indexes the whole text on every call; for several sections, keep one ScriptText.
std::vector<std::string> SectionLinesFromText(const std::string& text,
                                              const std::string& sectionName) {
  return ScriptText(text).Section(sectionName);
}
