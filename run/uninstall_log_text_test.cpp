/*
 * Follows an uninstall log through its stages on strings held in memory: text cut into lines, an
 * earlier log merged into the current components, the result laid out as text and turned into file
 * bytes. Cases that differ only in data sit in tables, and each loop streams the case's text or
 * name so that a failure tells which one broke. The merge changes the vector it is given, so every
 * merge starts from a vector of its own, while the sample earlier log stays constant.
 */
#include "run/uninstall_log_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/codepage.h"

namespace {

using Lines = std::vector<std::string>;

// Only CR followed by LF counts as one line end. In "a\n\rb" the LF ends "a" and the CR then ends
// an empty line. A line end at the very end of the text adds no empty line after it, so "\r\n"
// gives one empty line and empty text gives none.
TEST(SplitTextLines, EndsLinesAtCarriageReturnLineFeedOrThePair) {
  const struct {
    std::string text;
    Lines expected;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.expected) << c.text;
}

// An earlier log as an installation of A and B left it.
const Lines kEarlierLog = {
    "[general]",
    "version=1",
    "name=Demo",
    "userdefined=0",
    "definstdir=C:\\App\\",
    "shortcutfolder=C:\\Menu\\Demo\\",
    "",
    "[install]",
    "1,1,0,0,Program,main,UnA",
    "0,1,0,1,Extras,extras,UnB",
    "",
    "[una]",
    "delfile,C:\\App\\a.exe",
    "old a line",
    "",
    "[unb]",
    "delfile,C:\\App\\old-b.txt",
};

// Stores the name exactly as given, without lower-casing it, which lets a test hand the merge a
// name in capitals.
RecordedComponent Current(const std::string& line, const std::string& name, Lines section) {
  return {line, name, std::move(section)};
}

// UnB is in both lists: its current section with new-b.txt stays and the earlier one with
// old-b.txt is passed over. UnA is only in the earlier log, so it is appended behind UnB although
// it came first there.
TEST(MergeEarlierComponents, KeepsEarlierComponentsNotInstalledAgainAfterTheCurrentOnes) {
  std::vector<RecordedComponent> components = {
      Current("0,1,0,1,Extras,extras,UnB", "unb", {"delfile,C:\\App\\new-b.txt"})};
  MergeEarlierComponents(components, kEarlierLog, TVariableTable());
  ASSERT_EQ(components.size(), 2u);
  EXPECT_EQ(components[0].SectionLines, Lines{"delfile,C:\\App\\new-b.txt"});
  EXPECT_EQ(components[1].Line, "1,1,0,0,Program,main,UnA");
  EXPECT_EQ(components[1].SectionName, "una");
  EXPECT_EQ(components[1].SectionLines, (Lines{"delfile,C:\\App\\a.exe", "old a line"}));
}

// Headers match once spaces are removed and letters lower-cased, so "[ In Stall ]" is found as
// "[install]". UnA and UNA both become "una", and the second is skipped. "$un$" expands to UnX,
// which leads to "[unx]", while the stored line keeps "$un$".
TEST(MergeEarlierComponents, ReadsTheEarlierBlocksByTheirKeyForm) {
  TVariableTable variables;
  variables.Set("$un$", "UnX");
  const struct {
    const char* name;
    Lines earlier;
    std::vector<RecordedComponent> expected;
  } cases[] = {
      {"no [install] block", {"[general]", "name=x", "", "[una]", "a"}, {}},
      {"header with spaces and capitals, section header likewise",
       {"[ In Stall ]", "1,1,0,0,A,a,UnA", "", "[ UN A ]", "a1", "a2"},
       {{"1,1,0,0,A,a,UnA", "una", {"a1", "a2"}}}},
      {"a line of spaces ends the block and the section",
       {"[install]", "1,1,0,0,A,a,UnA", "   ", "1,1,0,0,B,b,UnB", "", "[una]", "a1", "  ", "a2"},
       {{"1,1,0,0,A,a,UnA", "una", {"a1"}}}},
      {"a name met twice is recorded once, with the first section",
       {"[install]", "1,1,0,0,A,a,UnA", "0,1,0,0,A2,a2,UNA", "", "[una]", "a1", "", "[una]", "a2"},
       {{"1,1,0,0,A,a,UnA", "una", {"a1"}}}},
      {"the section name is expanded, the line kept as written",
       {"[install]", "1,1,0,0,X,x,$un$", "", "[unx]", "x1"},
       {{"1,1,0,0,X,x,$un$", "unx", {"x1"}}}},
      {"a component without its section gets an empty one",
       {"[install]", "1,1,0,0,A,a,UnA"},
       {{"1,1,0,0,A,a,UnA", "una", {}}}},
  };
  for (const auto& c : cases) {
    // Made anew for each case, since components left from the case before would count as recorded
    // and hide earlier ones of the same name.
    std::vector<RecordedComponent> components;
    MergeEarlierComponents(components, c.earlier, variables);
    // An assertion that ends the test, because the loop below indexes both vectors by the same
    // count.
    ASSERT_EQ(components.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < components.size(); ++i) {
      EXPECT_EQ(components[i].Line, c.expected[i].Line) << c.name;
      EXPECT_EQ(components[i].SectionName, c.expected[i].SectionName) << c.name;
      EXPECT_EQ(components[i].SectionLines, c.expected[i].SectionLines) << c.name;
    }
  }
}

// The merge lower-cases the names already recorded before comparing, so "UNA" here blocks the
// earlier "una" and only "unb" is added.
TEST(MergeEarlierComponents, ComparesRecordedNamesWithoutRegardToCase) {
  std::vector<RecordedComponent> components = {Current("x", "UNA", {"new"})};
  MergeEarlierComponents(components, kEarlierLog, TVariableTable());
  ASSERT_EQ(components.size(), 2u);
  EXPECT_EQ(components[1].SectionName, "unb");
}

// A blank line stands before each component section and none after the last. The first of them
// also ends the [install] block, which a later merge reads up to the next blank line. A component
// without lines still gets its header, and an empty Installed list leaves out its whole section.
TEST(UninstallLogText, LaysOutHeaderComponentLinesAndSectionsWithCrLf) {
  UninstallLogHeader header = {"Demo", "1", "C:\\App\\", "C:\\Menu\\Demo\\", {}};
  EXPECT_EQ(UninstallLogText(header, {}),
            "[general]\r\nversion=1\r\nname=Demo\r\nuserdefined=1\r\ndefinstdir=C:\\App\\\r\n"
            "shortcutfolder=C:\\Menu\\Demo\\\r\n\r\n[install]\r\n");
  EXPECT_EQ(
      UninstallLogText(header, {Current("la", "una", {"a1", "a2"}), Current("lb", "unb", {})}),
      "[general]\r\nversion=1\r\nname=Demo\r\nuserdefined=1\r\ndefinstdir=C:\\App\\\r\n"
      "shortcutfolder=C:\\Menu\\Demo\\\r\n\r\n[install]\r\nla\r\nlb\r\n"
      "\r\n[una]\r\na1\r\na2\r\n\r\n[unb]\r\n");
  // The record of what was made stands before [install], where neither the merge of a later
  // installation nor the components' sections ever meet it.
  header.Installed = {"folder,C:\\App\\", "file,C:\\App\\a.exe"};
  EXPECT_EQ(UninstallLogText(header, {Current("la", "una", {"a1"})}),
            "[general]\r\nversion=1\r\nname=Demo\r\nuserdefined=1\r\ndefinstdir=C:\\App\\\r\n"
            "shortcutfolder=C:\\Menu\\Demo\\\r\n\r\n[installed,paths]\r\nfolder,C:\\App\\\r\n"
            "file,C:\\App\\a.exe\r\n\r\n[install]\r\nla\r\n\r\n[una]\r\na1\r\n");
}

TEST(UninstallLogText, RecordsEachComponentLineAsItIs) {
  // Field 1 decides whether the uninstall starts with the component ticked, exactly as it did in
  // the setup script: a component recorded with "0" there is kept by an uninstall without choice.
  for (const char* line : {"0,0,0,2,Docs,docs,UnC", "1,0,0,0,Core,core,UnCore", "0,,0", "0,no",
                           "r=0,0,0,Doc,d,Un", "a,b=c,0,1", "no fields"}) {
    // The searched text starts at the [install] header, so the line must follow it directly and
    // unchanged; the empty header fields play no part.
    const std::string log = UninstallLogText({}, {Current(line, "un", {})});
    EXPECT_NE(log.find(std::string("[install]\r\n") + line + "\r\n"), std::string::npos)
        << line;
  }
}

// The log goes back to disk in the script's own encoding when it can, and otherwise in UTF-8 after
// the mark; either way the script reader gives back exactly the text that was written.
TEST(UninstallLogBytes, KeepsWindows1252WhereItFitsAndMarksUtf8ElsewhereBothReadingBack) {
  const struct {
    const char* name;
    std::string text;
    std::string bytes;
  } cases[] = {
      {"Western names", "name=Caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x82\xAC\r\n",
       "name=Caf\xE9 \x93q\x94 \x80\r\n"},
      {"a Chinese desktop folder", "shortcutfolder=C:\\users\\\xE7\x8E\x8B\\Desktop\r\n",
       "\xEF\xBB\xBFshortcutfolder=C:\\users\\\xE7\x8E\x8B\\Desktop\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UninstallLogBytes(c.text), c.bytes) << c.name;
    EXPECT_EQ(TextOfFile(UninstallLogBytes(c.text)), c.text) << c.name;
  }
}

}  // namespace
