#include "frontends/win32/dpi_scaling.h"

#include <gtest/gtest.h>

namespace {

struct ScalingCase {
  int dpi;
  ControlPlace layout;
  ControlPlace expected;
};

TEST(DpiScaling, ScalesEachEdgeOfAPlaceToTheScreen) {
  const ScalingCase cases[] = {
      {96, {206, 285, 73, 25}, {206, 285, 73, 25}},   // the layout's own DPI: unchanged
      {120, {206, 285, 73, 25}, {258, 356, 91, 32}},  // 257.5 and 387.5 round up, 356.25 down
      {144, {279, 285, 72, 25}, {419, 428, 108, 37}},
      {192, {5, 5, 108, 264}, {10, 10, 216, 528}},
      {144, {7, 278, 433, 9}, {11, 417, 649, 14}},  // 10.5 rounds away from zero
  };
  for (const ScalingCase& c : cases) {
    SCOPED_TRACE(c.dpi);
    const ControlPlace scaled = ScaledPlace(c.layout, c.dpi);
    EXPECT_EQ(scaled.Left, c.expected.Left);
    EXPECT_EQ(scaled.Top, c.expected.Top);
    EXPECT_EQ(scaled.Width, c.expected.Width);
    EXPECT_EQ(scaled.Height, c.expected.Height);
  }
}

// Back ends at 279 where Next starts: scaling sizes on their own would open a gap or an overlap
// at some DPI between them.
TEST(DpiScaling, KeepsTouchingControlsTouching) {
  const ControlPlace back{206, 285, 73, 25}, next{279, 285, 72, 25};
  for (int dpi = 96; dpi <= 288; dpi += 8) {
    const ControlPlace b = ScaledPlace(back, dpi), n = ScaledPlace(next, dpi);
    EXPECT_EQ(b.Left + b.Width, n.Left) << dpi;
  }
}

TEST(DpiScaling, EnlargesPicturesOnlyByWholeFactors) {
  const struct {
    int dpi;
    int scale;
  } cases[] = {{72, 1}, {96, 1}, {120, 1}, {144, 1}, {191, 1}, {192, 2}, {288, 3}};
  for (const auto& c : cases) EXPECT_EQ(PictureScale(c.dpi), c.scale) << c.dpi;
}

}  // namespace
