/*
 * Checks the conversions on literal byte strings, so the expected bytes stand in the test and do
 * not depend on the source file's encoding. Each kind of bad input has its case: a wrong lead
 * byte, an overlong form, a sequence cut short and a lone surrogate.
 */
#include "base/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, RoundTripsEveryAnsiByte) {
  std::string all;
  // Every byte but NUL, including the five undefined ones, which survive only because the table
  // maps them to controls and back.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(AnsiFromUtf8(Utf8FromAnsi(all)), all);
}

TEST(Codepage, ConvertsTheSpecialRangeAndReplacesTheRest) {
  EXPECT_EQ(Utf8FromAnsi("\x80 \xE9"), "\xE2\x82\xAC \xC3\xA9");   // euro sign, e acute
  EXPECT_EQ(AnsiFromUtf8("\xE2\x82\xAC\xC3\xA9"), "\x80\xE9");
  EXPECT_EQ(AnsiFromUtf8("\xE4\xB8\xAD"), "?");                    // no such character
  EXPECT_EQ(AnsiFromUtf8("\xF0\x9F\x98\x80!"), "?!");              // four-byte sequence
  EXPECT_EQ(AnsiFromUtf8("a\xC3"), "a?");                          // cut short
  // The literal is split because "b" is a hexadecimal digit and would otherwise join the escape.
  EXPECT_EQ(AnsiFromUtf8("\xFF" "b"), "?b");                       // no valid lead byte
}

TEST(Codepage, Utf16RoundTripsAndReplacesWhatIsNoText) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    // Differs from `utf8` where the input was invalid: the replacement character is written back,
    // not the lost byte.
    std::string back;
  } cases[] = {
      {"Windows-1252 letters", "Caf\xC3\xA9 \xE2\x82\xAC", u"Caf\u00E9 \u20AC",
       "Caf\xC3\xA9 \xE2\x82\xAC"},
      {"Greek and Chinese", "\xCE\xB1\xE4\xB8\xAD", u"\u03B1\u4E2D", "\xCE\xB1\xE4\xB8\xAD"},
      {"beyond U+FFFF: a surrogate pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
      {"a byte that starts nothing", "a\xFF" "b", u"a\uFFFD" "b", "a\xEF\xBF\xBD" "b"},
      {"an overlong form", "\xC0\xAF", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"cut short", "a\xE4\xB8", u"a\uFFFD\uFFFD", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.name;
    EXPECT_EQ(Utf8FromUtf16(c.utf16), c.back) << c.name;
  }
  EXPECT_EQ(Utf8FromUtf16(u"x\xD800y"), "x\xEF\xBF\xBDy");  // a lone surrogate
}

TEST(Codepage, FitsAnsiOnlyWhenNothingIsLost) {
  // Covers both ways to fit: the curly quotes and the euro sign come from the table, while e acute
  // and sharp s have their own number as byte.
  EXPECT_TRUE(FitsAnsi("Caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x82\xAC \xC3\x9F"));
  EXPECT_FALSE(FitsAnsi("\xE4\xB8\xAD"));
  EXPECT_FALSE(FitsAnsi("a\xFF"));
}

TEST(Codepage, AFileIsWindows1252UnlessItCarriesTheMark) {
  EXPECT_EQ(TextOfFile("Caf\xE9"), "Caf\xC3\xA9");
  EXPECT_EQ(TextOfFile("\xEF\xBB\xBF" "Caf\xC3\xA9"), "Caf\xC3\xA9");
  EXPECT_EQ(TextOfFile("\xEF\xBB"), "\xC3\xAF\xC2\xBB");  // half a mark is 1252 text
}

}  // namespace
