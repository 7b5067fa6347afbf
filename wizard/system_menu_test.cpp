#include "wizard/system_menu.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemMenu, OnlyTheAboutCommandItselfOpensTheAboutBox) {
  EXPECT_TRUE(SystemCommandOpensAbout(123));
  // 112 to 127 match 123 once the low four bits are masked off on both sides.
  for (uint32_t other : {0u, 112u, 122u, 124u, 127u, 0x107Bu, kCloseSystemCommand})
    EXPECT_FALSE(SystemCommandOpensAbout(other)) << other;
}

TEST(SystemMenu, TheFrameOffersNoSizingEdges) {
  const struct {
    int result;
    int expected;
  } cases[] = {{10, 0}, {13, 0}, {17, 0}, {9, 9}, {18, 18}, {1, 1}, {2, 2}, {-1, -1}, {-2, -2}};
  for (const auto& c : cases) EXPECT_EQ(FrameHitTest(c.result), c.expected) << c.result;
}

}  // namespace
