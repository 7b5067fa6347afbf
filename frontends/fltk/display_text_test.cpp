#include "frontends/fltk/display_text.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayText, EndsLinesWithLineFeedsAndConvertsTheCodePage) {
  EXPECT_EQ(DisplayText("a\r\nb\rc\nd\r\r"), "a\nb\nc\nd\n\n");
  EXPECT_EQ(DisplayText("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
  // Typed text comes back in the model's code page; what it cannot hold becomes "?".
  EXPECT_EQ(ModelText("Caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD"), "Caf\xE9 \x80 ?");
}

TEST(DisplayText, EveryCharacterOfALineRoundTrips) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte)
    if (byte != '\r') all.push_back(static_cast<char>(byte));
  EXPECT_EQ(ModelText(DisplayText(all)), all);
}

}  // namespace
