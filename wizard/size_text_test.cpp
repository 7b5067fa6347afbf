#include "wizard/size_text.h"

#include <gtest/gtest.h>

namespace {

const NumberLocale kCommaLocale{',', '.'};
const NumberLocale kPointLocale{'.', ','};

struct SizeCase {
  int64_t size;
  const char* comma;
  const char* point;
};

TEST(SizeToStr, WritesTheSizeInBothLocales) {
  const SizeCase cases[] = {
      {0, "0 Byte", "0 Byte"},
      {256, "0,3 KB", "0.3 KB"},  // 0.25: the half rounds up
      {500, "0,5 KB", "0.5 KB"},
      {1024, "1 KB", "1.0 KB"},  // only a decimal comma loses its zero
      {1280, "1,3 KB", "1.3 KB"},
      {1536, "1,5 KB", "1.5 KB"},
      {1048575, "1.024 KB", "1,024.0 KB"},
      {1048576, "1 MB", "1.0 MB"},
      {9856614, "9,4 MB", "9.4 MB"},  // 9.4 MB rounded down to whole bytes
      {9961472, "10 MB", "10 MB"},    // 9.5 MB: whole MB as soon as it rounds to 10
      {10485759, "10 MB", "10 MB"},
      {11010048, "10 MB", "10 MB"},  // 10.5 MB: halves go to the even neighbour
      {1073741823, "1024 MB", "1024 MB"},
      {1073741824, "1 GB", "1 GB"},
      {2147483647, "2 GB", "2 GB"},
      {-512, "-0,5 KB", "-0.5 KB"},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(SizeToStr(c.size, kCommaLocale), c.comma) << c.size;
    EXPECT_EQ(SizeToStr(c.size, kPointLocale), c.point) << c.size;
  }
}

TEST(SizeToStr, CountsTotalsPastTwoGigabytes) {
  const int64_t gigabyte = 1073741824;
  const SizeCase cases[] = {
      {2147483648, "2 GB", "2 GB"},
      {gigabyte * 5 / 2, "2 GB", "2 GB"},  // halves go to the even neighbour
      {gigabyte * 7 / 2, "4 GB", "4 GB"},
      {gigabyte * 3000, "3000 GB", "3000 GB"},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(SizeToStr(c.size, kCommaLocale), c.comma) << c.size;
    EXPECT_EQ(SizeToStr(c.size, kPointLocale), c.point) << c.size;
  }
}

}  // namespace
