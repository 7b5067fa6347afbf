#include "base/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, RoundTripsEveryAnsiByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(AnsiFromUtf8(Utf8FromAnsi(all)), all);
}

TEST(Codepage, ConvertsTheSpecialRangeAndReplacesTheRest) {
  EXPECT_EQ(Utf8FromAnsi("\x80 \xE9"), "\xE2\x82\xAC \xC3\xA9");   // euro sign, e acute
  EXPECT_EQ(AnsiFromUtf8("\xE2\x82\xAC\xC3\xA9"), "\x80\xE9");
  EXPECT_EQ(AnsiFromUtf8("\xE4\xB8\xAD"), "?");                    // no such character
  EXPECT_EQ(AnsiFromUtf8("\xF0\x9F\x98\x80!"), "?!");              // four-byte sequence
  EXPECT_EQ(AnsiFromUtf8("a\xC3"), "a?");                          // cut short
  EXPECT_EQ(AnsiFromUtf8("\xFF" "b"), "?b");                       // no valid lead byte
}

}  // namespace
