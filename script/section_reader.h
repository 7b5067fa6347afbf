#pragma once
// Reading the command sections of a setup script as raw lines.
//
// A line ends at a carriage return, which takes one line feed right behind it along; a line feed
// alone is part of the line. A Ctrl+Z ends the text. A header matches a wanted name when, with
// every space removed and A-Z lower-cased, it reads "[" + lower-cased name + "]". The section is
// the lines after the first matching header up to the first empty line or the end; they are
// returned exactly as written.
#include <string>
#include <vector>

std::vector<std::string> SectionLinesFromText(const std::string& text,
                                              const std::string& sectionName);

// Empties `lines` and fills it with the section from the file at `scriptPath` (a Windows path),
// read afresh on every call. A file that cannot be read gives an empty section.
void ReadSection(const std::string& scriptPath, const std::string& sectionName,
                 std::vector<std::string>& lines);
