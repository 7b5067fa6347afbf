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
  EXPECT_EQ(sizes.Of(file), 5000);
  EXPECT_EQ(sizes.Of(temp.PathOf("missing.bin")), 0);
  EXPECT_EQ(sizes.Of(temp.PathOf("no folder\\a.bin")), 0);
  EXPECT_EQ(sizes.Of(temp.Folder()), 0);
}

// What was measured holds until the run forgets it (lines ran): a file keeps its size and a
// missing folder stays missing; afterwards each is measured as it is then.
TEST(SourceSizes, HoldWhatWasMeasuredUntilForgotten) {
  TempFolder temp;
  SourceSizes sizes;
  const std::string file = temp.Write("a.bin", std::string(5000, 'x'));
  EXPECT_EQ(sizes.Of(file), 5000);
  EXPECT_EQ(sizes.Of(temp.PathOf("missing.bin")), 0);
  EXPECT_EQ(sizes.Of(temp.PathOf("later\\a.bin")), 0);
  temp.Write("a.bin", std::string(7000, 'x'));
  temp.Write("missing.bin", "now here");
  CreateFolderPath(temp.PathOf("later"));
  temp.Write("later\\a.bin", "abc");
  EXPECT_EQ(sizes.Of(file), 5000);
  EXPECT_EQ(sizes.Of(temp.PathOf("missing.bin")), 0);
  EXPECT_EQ(sizes.Of(temp.PathOf("later\\a.bin")), 0);
  sizes.Forget();
  EXPECT_EQ(sizes.Of(file), 7000);
  EXPECT_EQ(sizes.Of(temp.PathOf("missing.bin")), 8);
  EXPECT_EQ(sizes.Of(temp.PathOf("later\\a.bin")), 3);
}

}  // namespace
