#pragma once
// Reading the command sections of a setup script as raw lines.
//
// A line ends at a carriage return, which takes one line feed right behind it along; a line feed
// alone is part of the line. A Ctrl+Z ends the text. A header matches a wanted name when, with
// every space removed and A-Z lower-cased, it reads "[" + lower-cased name + "]". The section is
// the lines after the first matching header up to the first empty line or the end; they are
// returned exactly as written.
#include <string>
#include <unordered_map>
#include <vector>

// A script's text with an index of its headers, so that looking up many sections costs one pass.
class ScriptText {
 public:
  explicit ScriptText(std::string text);
  std::vector<std::string> Section(const std::string& sectionName) const;

 private:
  std::string text_;
  size_t end_;  // where the text ends for the reader: its size, or the first Ctrl+Z
  // For each header form ("[name]" without spaces, lower-cased): where the line after its first
  // occurrence starts.
  std::unordered_map<std::string, size_t> sectionStarts_;
};

std::vector<std::string> SectionLinesFromText(const std::string& text,
                                              const std::string& sectionName);
