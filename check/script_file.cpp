/*
 * Splits a script into lines and sections once, in the constructor, and numbers each line as an
 * editor does. Find and LineAt then only search those results.
 */
#include "check/script_file.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/text.h"
#include "script/section_reader.h"

namespace {

// Where an editor starts its lines: after each CR LF, lone LF and lone CR.
std::vector<size_t> EditorLineStarts(const std::string& text) {
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < text.size(); ++i) {
    // Steps onto the LF so that a pair counts once: "a\r\nb" gives starts 0 and 3.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\r' || text[i] == '\n') starts.push_back(i + 1);
  }
  return starts;
}

}  // namespace

ScriptFile::ScriptFile(const std::string& fileBytes)
    : text_(TextOfFile(fileBytes)),
      utf8Marked_(StartsWithUtf8Mark(fileBytes)),
      editorLineStarts_(EditorLineStarts(text_)) {
  for (const LineSpan& span : ::ReaderLines(text_))
    lines_.push_back({LineAt(span.Begin), text_.substr(span.Begin, span.Length)});
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string form = HeaderForm(lines_[i].Text);
    if (form.empty()) continue;
    ScriptSection section;
    section.Name = form.substr(1, form.size() - 2);
    section.HeaderLine = lines_[i].Number;
    // Must precede the emplace below, or each section would find itself.
    section.Duplicate = Find(section.Name) != nullptr;
    section.JoinsThePrevious = i > 0 && !lines_[i - 1].Text.empty();
    size_t next = i + 1;
    // Stops only at an empty line, so joined headers land in Lines too; i stays put, and they
    // still get sections of their own.
    while (next < lines_.size() && !lines_[next].Text.empty())
      section.Lines.push_back(lines_[next++]);
    for (; next < lines_.size() && HeaderForm(lines_[next].Text).empty(); ++next)
      if (!lines_[next].Text.empty()) section.Unread.push_back(lines_[next]);
    // emplace keeps an existing entry, so the first section of a name wins.
    firstByName_.emplace(section.Name, sections_.size());
    sections_.push_back(std::move(section));
  }
}

const ScriptSection* ScriptFile::Find(const std::string& name) const {
  const auto found = firstByName_.find(LowerAscii(name));
  return found == firstByName_.end() ? nullptr : &sections_[found->second];
}

int ScriptFile::LineAt(size_t offset) const {
  const auto after = std::upper_bound(editorLineStarts_.begin(), editorLineStarts_.end(), offset);
  return static_cast<int>(after - editorLineStarts_.begin());
}
