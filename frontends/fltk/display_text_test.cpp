/*
 * Checks each kind of line end, trailing CRs included, and that multibyte characters pass through
 * unchanged.
 */
#include "frontends/fltk/display_text.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayText, EndsLinesWithLineFeedsAndKeepsTheCharacters) {
  EXPECT_EQ(DisplayText("a\r\nb\rc\nd\r\r"), "a\nb\nc\nd\n\n");
  const std::string text = "Caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD";
  EXPECT_EQ(DisplayText(text), text);
}

}  // namespace
