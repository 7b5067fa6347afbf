#include "script/section_reader.h"

#include "base/text.h"

namespace {

// The next line from `pos` under the script's line-end rules; false at `end`.
bool NextLine(const std::string& text, size_t end, size_t& pos, size_t& begin, size_t& length) {
  if (pos >= end) return false;
  begin = pos;
  size_t cr = text.find('\r', pos);
  if (cr == std::string::npos || cr >= end) {
    length = end - pos;
    pos = end;
  } else {
    length = cr - pos;
    pos = cr + 1;
    if (pos < end && text[pos] == '\n') ++pos;
  }
  return true;
}

// The line with spaces removed and A-Z lower-cased, when that is a bracketed header form.
bool HeaderForm(const std::string& text, size_t begin, size_t length, std::string& form) {
  form.clear();
  for (size_t i = begin; i < begin + length; ++i) {
    char c = text[i];
    if (c == ' ') continue;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    form.push_back(c);
  }
  return form.size() >= 2 && form.front() == '[' && form.back() == ']';
}

}  // namespace

ScriptText::ScriptText(std::string text) : text_(std::move(text)) {
  size_t eof = text_.find('\x1a');
  end_ = eof == std::string::npos ? text_.size() : eof;
  size_t pos = 0, begin = 0, length = 0;
  std::string form;
  while (NextLine(text_, end_, pos, begin, length))
    if (HeaderForm(text_, begin, length, form)) sectionStarts_.emplace(form, pos);
}

std::vector<std::string> ScriptText::Section(const std::string& sectionName) const {
  std::vector<std::string> lines;
  auto start = sectionStarts_.find("[" + LowerAscii(sectionName) + "]");
  if (start == sectionStarts_.end()) return lines;
  size_t pos = start->second, begin = 0, length = 0;
  while (NextLine(text_, end_, pos, begin, length) && length > 0)
    lines.push_back(text_.substr(begin, length));
  return lines;
}

std::vector<std::string> SectionLinesFromText(const std::string& text,
                                              const std::string& sectionName) {
  return ScriptText(text).Section(sectionName);
}
