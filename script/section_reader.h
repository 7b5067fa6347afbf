#pragma once
// Reading the command sections of a setup script as raw lines.
//
// A line ends at a carriage return, which takes one line feed right behind it along; a line feed
// alone is part of the line. A Ctrl+Z ends the text. A header matches a wanted name when, with
// every space removed and A-Z lower-cased, it reads "[" + lower-cased name + "]". The section is
// the lines after the first matching header up to the first empty line or the end; they are
// returned exactly as written.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One line as the reader cuts it: where it starts in the text and its length, its end not counted.
struct LineSpan {
  size_t Begin;
  size_t Length;
};

// The lines of `text` as the reader cuts them, as far as it reads (to the end, or the first Ctrl+Z).
std::vector<LineSpan> ReaderLines(const std::string& text);

// The header form of `line` ("[name]" with every space removed and A-Z lower-cased), or empty text
// when the line is no header.
std::string HeaderForm(std::string_view line);

// A script's text with an index of its headers, so that looking up many sections costs one pass.
class ScriptText {
 public:
  explicit ScriptText(std::string text);
  // Shares `text` with whoever else holds it: a long script is held once.
  explicit ScriptText(std::shared_ptr<const std::string> text);
  std::vector<std::string> Section(const std::string& sectionName) const;
  // The line number an editor shows for line `index` (from 0) of the section, counting a line
  // end at every CR LF, lone CR and lone LF; 0 when the section has no such line.
  int LineNumber(const std::string& sectionName, size_t index) const;

 private:
  std::shared_ptr<const std::string> text_;
  size_t end_;  // where the text ends for the reader: its size, or the first Ctrl+Z
  // For each header form ("[name]" without spaces, lower-cased): where the line after its first
  // occurrence starts.
  std::unordered_map<std::string, size_t> sectionStarts_;
};

std::vector<std::string> SectionLinesFromText(const std::string& text,
                                              const std::string& sectionName);
