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
  // A file is measured as it is when asked for, also later in the same pass.
  temp.Write("a.bin", std::string(7000, 'x'));
  EXPECT_EQ(sizes.Of(file), 7000);
  temp.Write("missing.bin", "now here");
  EXPECT_EQ(sizes.Of(temp.PathOf("missing.bin")), 8);
}

// Within one pass a folder found missing stays missing; the next pass looks again.
TEST(SourceSizes, AFolderFoundMissingStaysMissingForThePass) {
  TempFolder temp;
  SourceSizes pass;
  EXPECT_EQ(pass.Of(temp.PathOf("later\\a.bin")), 0);
  CreateFolderPath(temp.PathOf("later"));
  temp.Write("later\\a.bin", "abc");
  EXPECT_EQ(pass.Of(temp.PathOf("later\\a.bin")), 0);
  EXPECT_EQ(SourceSizes().Of(temp.PathOf("later\\a.bin")), 3);
}

}  // namespace
