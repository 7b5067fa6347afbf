// Version strings of real PE files and the comparison of version texts. The fixtures are built
// with the MinGW tools; natively our PE reader answers, under Wine GetFileVersionInfoA does.
#include "system/versions.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"
#include "version_fixtures.h"

namespace {

// The name is joined on with nothing between, so the folder text in the macro has to end in its
// own separator.
std::string Fixture(const std::string& name) { return ORVANTA_VERSION_FIXTURES + name; }

struct VersionStringCase {
  const char* file;
  const char* name;
  std::string expected;
};

TEST(ReadVersionString, ReadsTheFirstTranslationsStringTable) {
  // Names are looked up without regard to case, and a text comes back as stored: "5.00.2134" keeps
  // its zeros. ReadVersionString forms the table name from the first translation alone and tries
  // no other table, so a string it does not find there reads as empty.
  const VersionStringCase cases[] = {
      {"ansi.dll", "FileVersion", "1.2.3.4"},
      {"ansi.dll", "fileversion", "1.2.3.4"},
      {"ansi.dll", "ProductName", "Caf\xC3\xA9 \xC2\xA9"},  // UTF-16 in the file, UTF-8 to the engine
      {"ansi.dll", "Comments", ""},
      {"ansi.dll", "NoSuchString", ""},
      {"unicode.dll", "FileVersion", "5.00.2134"},
      {"two_translations.dll", "FileVersion", "2.0"},
      {"mismatched_table.dll", "FileVersion", ""},
      {"ansi64.dll", "FileVersion", "1.2.3.4"},
  };
  for (const VersionStringCase& c : cases)
    EXPECT_EQ(ReadVersionString(Fixture(c.file), c.name), c.expected) << c.file << " " << c.name;
}

TEST(ReadVersionString, TakesTheCopyInTheLanguageWindowsPrefers) {
  // Asked for no language in particular, Windows takes the language-neutral copy, else the one in
  // the user interface's language (English (United States) on the machines the tests run on),
  // else the first. Each copy names itself in its ProductName.
  const VersionStringCase cases[] = {
      {"languages.dll", "ProductName", "English"},
      {"languages_neutral.dll", "ProductName", "Neutral"},
      {"languages_no_english.dll", "ProductName", "Arabic"},
  };
  for (const VersionStringCase& c : cases)
    EXPECT_EQ(ReadVersionString(Fixture(c.file), c.name), c.expected) << c.file;
}

TEST(ReadVersionString, FilesWithoutAVersionGiveEmptyText) {
  TempFolder temp;
  // The length of 11 keeps the bytes behind the embedded zero; built from the bare literal, the
  // text would end after three bytes.
  const std::string garbage = temp.Write("garbage.dll", std::string("MZ\x90\0garbage", 11));
  const std::string text = temp.Write("notes.txt", "FileVersion 1.0\r\n");
  // A missing file, a folder and a file of other content give the same empty text, so a caller
  // cannot tell from the result why there is no version.
  for (const std::string& path :
       {Fixture("no_version.dll"), Fixture("no_resources.dll"), Fixture("truncated.dll"),
        Fixture("missing.dll"), garbage, text, temp.Folder()})
    EXPECT_EQ(ReadVersionString(path, "FileVersion"), "") << path;
}

struct CompareCase {
  const char* first;
  const char* second;
  uint8_t expected;
};

TEST(CompareVersions, ComparesPartsAsNumbers) {
  // "1.2" is padded to "1.2.0" before the parts are compared. "$A" equals 10 because the
  // conversion reads a leading "$" as hexadecimal, and blanks before a number are accepted. "1.10"
  // is newer than "1.2" since 10 > 2, where a comparison of characters would say the opposite.
  const CompareCase cases[] = {
      {"1.2", "1.2.0", kVersionsEqual},
      {"1.2.0.0", "1.2", kVersionsEqual},
      {"5.00.2134", "5.0.2134", kVersionsEqual},
      {"$A", "10", kVersionsEqual},
      {" 1.2", "1. 2", kVersionsEqual},
      {"1.2", "1.10", kFirstVersionOlder},
      {"1.2.3.4", "1.2.3.5", kFirstVersionOlder},
      {"-1", "0", kFirstVersionOlder},
      {"1.9.9", "2", kFirstVersionOlder},
      {"2", "1.9.9", kFirstVersionNewerOrUnknown},
      {"1.10", "1.2", kFirstVersionNewerOrUnknown},
  };
  for (const CompareCase& c : cases)
    EXPECT_EQ(CompareVersions(c.first, c.second), c.expected) << c.first << " vs " << c.second;
}

TEST(CompareVersions, TextsThatAreNoVersionsCannotBeCompared) {
  // Parts are converted only up to the first difference, so each bad part here is one that the
  // comparison reaches. "1.2." has two dots, so "1.2" becomes "1.2.0" and the empty third part
  // fails against 0. "1, 0, 0, 1" has no dot and is a single part that is no number. 4294967296
  // does not fit 32 bits and must not wrap to 0, which would make it older than 1.
  const CompareCase cases[] = {
      {"1.2", "", kFirstVersionNewerOrUnknown},
      {"", "1.2", kFirstVersionNewerOrUnknown},
      {"", "", kFirstVersionNewerOrUnknown},
      {"1.a", "1.0", kFirstVersionNewerOrUnknown},
      {"1.0", "1.a", kFirstVersionNewerOrUnknown},
      {"1, 0, 0, 1", "1, 0, 0, 2", kFirstVersionNewerOrUnknown},
      {"1.2.", "1.2", kFirstVersionNewerOrUnknown},
      {"1.2", "1.2.", kFirstVersionNewerOrUnknown},
      {"1..2", "1.0.2", kFirstVersionNewerOrUnknown},
      {"4294967296", "1", kFirstVersionNewerOrUnknown},
      {"1 ", "2", kFirstVersionNewerOrUnknown},
  };
  for (const CompareCase& c : cases)
    EXPECT_EQ(CompareVersions(c.first, c.second), c.expected) << c.first << " vs " << c.second;
}

TEST(CompareFileVersions, ComparesTheFileVersionStrings) {
  const std::string older = Fixture("ansi.dll");       // 1.2.3.4
  const std::string newer = Fixture("unicode.dll");    // 5.00.2134
  const std::string none = Fixture("no_version.dll");
  // Decided at the first part, 1 < 5; the differing number of parts plays no role.
  EXPECT_EQ(CompareFileVersions(older, newer), kFirstVersionOlder);
  EXPECT_EQ(CompareFileVersions(newer, older), kFirstVersionNewerOrUnknown);
  EXPECT_EQ(CompareFileVersions(older, Fixture("ansi64.dll")), kVersionsEqual);
  // Swapping two real versions changes the code, but a file without a version gives the same code
  // on either side.
  EXPECT_EQ(CompareFileVersions(none, newer), kFirstVersionNewerOrUnknown);
  EXPECT_EQ(CompareFileVersions(older, none), kFirstVersionNewerOrUnknown);
  EXPECT_EQ(CompareFileVersions(older, Fixture("missing.dll")), kFirstVersionNewerOrUnknown);
}

}  // namespace
