#pragma once
// A setup script as the run's section reader sees it, with the line numbers an editor shows: the
// reader's lines and sections, each line numbered where it starts in the file.
#include <string>
#include <unordered_map>
#include <vector>

struct NumberedLine {
  int Number;  // the editor's line number, from 1
  std::string Text;
};

struct ScriptSection {
  std::string Name;  // lower-cased, without brackets and spaces
  int HeaderLine;
  // What ReadSection gives for the section: the lines after the header up to the first empty line,
  // the headers and lines of sections it runs into included.
  std::vector<NumberedLine> Lines;
  // Lines after the section's end that no reader sees: from its first empty line to the next
  // header, the empty lines left out.
  std::vector<NumberedLine> Unread;
  // An earlier header has the same name: ReadSection never finds this section.
  bool Duplicate = false;
  // The line before the header is no empty line (and the header is not the file's first line).
  bool JoinsThePrevious = false;
};

class ScriptFile {
 public:
  // The file's bytes: Windows-1252 text, or UTF-8 after the UTF-8 byte order mark.
  explicit ScriptFile(const std::string& fileBytes);

  // The text in UTF-8, as a run reads it.
  const std::string& Text() const { return text_; }
  // Whether the file starts with the UTF-8 byte order mark, and so is read as UTF-8.
  bool Utf8Marked() const { return utf8Marked_; }
  // Every section, in file order.
  const std::vector<ScriptSection>& Sections() const { return sections_; }
  // The section ReadSection finds for `name` (any letter case), or nullptr.
  const ScriptSection* Find(const std::string& name) const;
  // The editor's line number of the byte at `offset`.
  int LineAt(size_t offset) const;
  // The lines the section reader sees, in order, numbered.
  const std::vector<NumberedLine>& ReaderLines() const { return lines_; }

 private:
  std::string text_;
  bool utf8Marked_;
  std::vector<size_t> editorLineStarts_;
  std::vector<NumberedLine> lines_;
  std::vector<ScriptSection> sections_;
  std::unordered_map<std::string, size_t> firstByName_;
};
