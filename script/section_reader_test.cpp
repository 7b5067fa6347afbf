/*
 * Checks the section reader through SectionLinesFromText, so every case passes through both the
 * header index and the cutting of lines. A table of small scripts pins down header matching, line
 * ends and where a section stops; a second test uses a large script.
 */
#include "script/section_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct SectionCase {
  const char* name;
  // A std::string rather than a C string, so that a case can hold a NUL byte: its text is built
  // with an explicit length of 10, where a plain literal would end after "x".
  std::string text;
  const char* section;
  Lines expected;
};

TEST(ReadSection, FindsTheFirstHeaderAndStopsAtTheFirstEmptyLine) {
  const SectionCase cases[] = {
      {"spaces and case in header", "[ Main ]\r\na\r\n", "MAIN", {"a"}},
      {"upper-case header", "[INSTALL]\r\n1,1\r\n\r\n", "install", {"1,1"}},
      {"ends at the empty line", "[a]\r\nx\r\n\r\ny\r\n", "a", {"x"}},
      {"ends at the end of the file", "[a]\r\nx\r\ny", "a", {"x", "y"}},
      {"next header without empty line is read as lines", "[a]\r\nx\r\n[b]\r\ny\r\n", "a",
       {"x", "[b]", "y"}},
      {"only the first of two sections", "[a]\r\n1\r\n\r\n[a]\r\n2\r\n", "a", {"1"}},
      {"absent section", "[a]\r\n1\r\n", "b", {}},
      {"wanted name with a space never matches", "[my files]\r\nx\r\n", "my files", {}},
      {"lines kept as written", "[a]\r\n  copyfile,a,b \r\n   \r\n", "a",
       {"  copyfile,a,b ", "   "}},
      {"tab is not removed from a header", "[\tA]\r\nx\r\n", "a", {}},
      {"line feed alone is part of the line", "[a]\nx\r\ny\r\n", "a", {}},
      {"line feed alone inside a section", "[a]\r\nx\ny\r\n", "a", {"x\ny"}},
      {"carriage return alone ends a line", "[a]\rx\ry\r\rz", "a", {"x", "y"}},
      {"second line feed starts the next line", "[a]\r\n\nx\r\n", "a", {"\nx"}},
      {"Ctrl+Z ends the file", "[a]\r\nx\r\ny\x1a\r\nz\r\n", "a", {"x", "y"}},
      {"NUL bytes are ordinary", std::string("[a]\r\nx\0y\r\n", 10), "a",
       {std::string("x\0y", 3)}},
      {"empty text", "", "a", {}},
  };
  for (const SectionCase& c : cases) EXPECT_EQ(SectionLinesFromText(c.text, c.section), c.expected) << c.name;
}

// The wanted section comes last, behind 200000 others, and its only line is 4194304 bytes long.
// Only the result is checked; a reader whose cost grew faster than the text would show as a long
// run.
TEST(ReadSection, HandlesManySectionsAndHugeLines) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "[s" + std::to_string(i) + "]\r\nline\r\n\r\n";
  text += "[last]\r\n" + std::string(4 << 20, 'x') + "\r\n";
  Lines lines = SectionLinesFromText(text, "LAST");
  // Must stop the test on failure, because the next line reads lines[0].
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 4u << 20);
}

}  // namespace
