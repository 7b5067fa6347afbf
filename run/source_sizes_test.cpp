#include "run/source_sizes.h"

#include <gtest/gtest.h>

#include <string>

#include "system/file_operations.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(SourceSizes, MeasuresAsFileSizeOfDoes) {
  TempFolder temp;
  SourceSizes sizes;
  const std::string file = temp.Write("a.bin", std::string(5000, 'x'));
  EXPECT_EQ(sizes.Of(0, 0, file), 5000);
  EXPECT_EQ(sizes.Of(0, 1, temp.PathOf("missing.bin")), 0);
  EXPECT_EQ(sizes.Of(0, 2, temp.PathOf("no folder\\a.bin")), 0);
  EXPECT_EQ(sizes.Of(1, 0, temp.Folder()), 0);
}

// What was measured holds until the run forgets it (lines ran): a file keeps its size at the place
// it was measured and a missing folder stays missing; another file at that place, and everything
// after the run forgot, is measured as it is then.
TEST(SourceSizes, HoldWhatWasMeasuredUntilForgotten) {
  TempFolder temp;
  SourceSizes sizes;
  const std::string file = temp.Write("a.bin", std::string(5000, 'x'));
  const std::string other = temp.Write("b.bin", std::string(6000, 'x'));
  EXPECT_EQ(sizes.Of(2, 3, file), 5000);
  EXPECT_EQ(sizes.Of(2, 4, temp.PathOf("missing.bin")), 0);
  EXPECT_EQ(sizes.Of(0, 0, temp.PathOf("later\\a.bin")), 0);
  temp.Write("a.bin", std::string(7000, 'x'));
  temp.Write("missing.bin", "now here");
  CreateFolderPath(temp.PathOf("later"));
  temp.Write("later\\a.bin", "abc");
  EXPECT_EQ(sizes.Of(2, 3, file), 5000);
  EXPECT_EQ(sizes.Of(2, 4, temp.PathOf("missing.bin")), 0);
  EXPECT_EQ(sizes.Of(0, 0, temp.PathOf("later\\a.bin")), 0);
  EXPECT_EQ(sizes.Of(2, 3, other), 6000);
  EXPECT_EQ(sizes.Of(2, 5, file), 7000);
  sizes.Forget();
  EXPECT_EQ(sizes.Of(2, 3, file), 7000);
  EXPECT_EQ(sizes.Of(2, 4, temp.PathOf("missing.bin")), 8);
  EXPECT_EQ(sizes.Of(0, 0, temp.PathOf("later\\a.bin")), 3);
}

}  // namespace
