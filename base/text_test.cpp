/*
 * Checks the text helpers mostly through tables of cases, each printed with its input on failure.
 * The cases gather at the edges where an answer flips: the ends of the 32-bit range, text with
 * nothing before or after a separator, and a limit that falls inside an escape. Several pin down
 * what is refused or left alone, which callers depend on as much as on the results.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace {

// `value` counts only when `ok` is true; a refused text is checked against the starting value
// instead.
struct IntCase {
  const char* text;
  bool ok;
  int32_t value;
};

TEST(TextToInt, AcceptsOnlyWholeNumbersInRange) {
  const IntCase cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"  42", true, 42},
      {"+7", true, 7},
      {"-7", true, -7},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"$1F", true, 31},
      {"$ff", true, 255},
      {"-$10", true, -16},
      {"$FFFFFFFF", true, -1},
      {"$80000000", true, INT32_MIN},
      {"$123456789", false, 0},  // more than eight hex digits
      {"$", false, 0},
      {"0x10", false, 0},  // only "$" introduces hexadecimal here
      {"", false, 0},
      {"   ", false, 0},
      {"-", false, 0},
      {"42 ", false, 0},  // nothing may follow the number
      {"4 2", false, 0},
      {"\t42", false, 0},
      {"1.5", false, 0},
      {"abc", false, 0},
      {"- 5", false, 0},
  };
  for (const IntCase& c : cases) {
    // No case expects this number, so finding it afterwards shows that a refused text left the
    // variable alone.
    int32_t value = 12345;
    EXPECT_EQ(TextToInt(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : 12345) << '"' << c.text << '"';
  }
  EXPECT_EQ(TextToIntDef("x", -3), -3);
  EXPECT_EQ(TextToIntDef("9", -3), 9);
}

TEST(AddTrailingBackslash, AppendsExactlyOne) {
  EXPECT_EQ(AddTrailingBackslash(""), "");
  EXPECT_EQ(AddTrailingBackslash("C:\\App"), "C:\\App\\");
  EXPECT_EQ(AddTrailingBackslash("C:\\"), "C:\\");
  // A bare drive gets its backslash like any other text, although that changes its meaning from
  // the drive's current folder to its root.
  EXPECT_EQ(AddTrailingBackslash("C:"), "C:\\");
}

TEST(StripChar, RemovesEveryOccurrence) {
  EXPECT_EQ(StripChar("[ In stall ]", ' '), "[Install]");
  EXPECT_EQ(StripChar("", ' '), "");
  EXPECT_EQ(StripChar("aaa", 'a'), "");
}

TEST(LowerAscii, FoldsOnlyAToZ) {
  EXPECT_EQ(LowerAscii("InstDir\xC4\xE4"), "instdir\xC4\xE4");
  EXPECT_TRUE(EqualsIgnoreCase("$InstDir$", "$instdir$"));
  // These two bytes differ by 0x20, just as "A" and "a" do, so folding by that bit alone would
  // wrongly make them equal.
  EXPECT_FALSE(EqualsIgnoreCase("\xC4", "\xE4"));
}

}  // namespace

TEST(FindEither, GivesTheFirstOfEitherCharacter) {
  struct Case {
    // A view with its own length lets a case hold a NUL byte, or end just before a separator that
    // is still in memory.
    std::string_view text;
    size_t first;
  } const cases[] = {
      {"a=b$c", 1},
      {"a$b=c", 1},
      {"$", 0},
      {"abc=", 3},
      {"plain", std::string::npos},
      {"", std::string::npos},
      {std::string_view("a\0b=", 4), 3},  // a NUL byte is an ordinary byte
      {std::string_view("ab=", 2), std::string::npos},  // nothing past the view's end counts
      // Texts long enough to be searched the other way.
      {"a long line without either one", std::string::npos},
      {"copyfile,C:\\source\\a.txt,$instdir$a.txt", 25},
      {"copyfile,C:\\source\\a.txt,result=$x$", 31},
      {"$r$=copyfile,C:\\source\\a.txt,b.txt", 0},
      {std::string_view("copyfile,C:\\source\\a.txt=", 24), std::string::npos},
  };
  // "=" is sought first and "$" second, so the long cases need each of them in front once: "$" at
  // 25 with no "=", and "=" at 31 before a later "$". Texts under 16 bytes take the plain loop,
  // the longer ones memchr.
  for (const Case& c : cases) EXPECT_EQ(FindEither(c.text, '=', '$'), c.first) << c.text;
}

TEST(PathParts, SplitAtTheLastBackslashOrColon) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  } const cases[] = {{"C:\\App\\a.exe", "C:\\App\\", "a.exe"}, {"C:b.txt", "C:", "b.txt"},
                     {"plain.txt", "", "plain.txt"},           {"C:\\App\\", "C:\\App\\", ""},
                     {"", "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
    // The view and the copy must agree, so both are held to the same expected folder.
    EXPECT_EQ(FolderPartOf(c.path), c.folder) << c.path;
    EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
  }
}

TEST(PrintableExcerpt, EscapesControlBytesAndCutsAtTheLimit) {
  struct Case {
    // A std::string because one case holds a NUL byte, where a C string would end; its length of
    // 11 is given by hand and must follow any change to the literal.
    std::string text;
    size_t limit;
    std::string shown;
  };
  const Case cases[] = {
      {"plain words", 80, "plain words"},
      {std::string("a\0b\x1b[2Jc\x7f\r\n", 11), 80, "a\\x00b\\x1B[2Jc\\x7F\\x0D\\x0A"},
      {"caf\xE9", 80, "caf\xE9"},  // ANSI letters stay as they are
      {std::string(100, 'w'), 10, "wwwwwwwwww..."},
      {"ab\x01", 4, "ab..."},  // an escape that would not fit is cut whole
      {"", 0, ""},
  };
  // The limit counts bytes of the result, not of the input, and the dots are not part of it: ten
  // letters and "..." make 13 bytes for a limit of 10.
  for (const Case& c : cases) EXPECT_EQ(PrintableExcerpt(c.text, c.limit), c.shown) << c.shown;
}
