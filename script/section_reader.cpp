#include "script/section_reader.h"

#include "base/text.h"
#include "system/platform.h"

namespace {

// Walks the lines of a script text under its own line-end rules.
class LineCursor {
 public:
  explicit LineCursor(const std::string& text) : text_(text) {
    size_t eof = text_.find('\x1a');
    end_ = eof == std::string::npos ? text_.size() : eof;
  }

  bool Next(size_t& begin, size_t& length) {
    if (pos_ >= end_) return false;
    begin = pos_;
    size_t cr = text_.find('\r', pos_);
    if (cr == std::string::npos || cr >= end_) {
      length = end_ - pos_;
      pos_ = end_;
    } else {
      length = cr - pos_;
      pos_ = cr + 1;
      if (pos_ < end_ && text_[pos_] == '\n') ++pos_;
    }
    return true;
  }

 private:
  const std::string& text_;
  size_t end_ = 0;
  size_t pos_ = 0;
};

bool IsHeader(const std::string& text, size_t begin, size_t length, const std::string& wanted) {
  size_t w = 0;
  for (size_t i = begin; i < begin + length; ++i) {
    char c = text[i];
    if (c == ' ') continue;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (w == wanted.size() || wanted[w] != c) return false;
    ++w;
  }
  return w == wanted.size();
}

}  // namespace

std::vector<std::string> SectionLinesFromText(const std::string& text,
                                              const std::string& sectionName) {
  std::vector<std::string> lines;
  const std::string wanted = "[" + LowerAscii(sectionName) + "]";
  LineCursor cursor(text);
  size_t begin = 0, length = 0;
  while (cursor.Next(begin, length)) {
    if (!IsHeader(text, begin, length, wanted)) continue;
    while (cursor.Next(begin, length) && length > 0) lines.push_back(text.substr(begin, length));
    break;
  }
  return lines;
}

void ReadSection(const std::string& scriptPath, const std::string& sectionName,
                 std::vector<std::string>& lines) {
  lines.clear();
  std::string text;
  if (!platform::ReadFileContents(scriptPath, text)) return;
  lines = SectionLinesFromText(text, sectionName);
}
