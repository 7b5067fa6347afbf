// File stamps, on both backends: what the script reader relies on to tell a file that may have
// changed from one that has not. Changes that keep the file's length and come within one tick of
// the clock are beyond what any stamp can see, so the cases here change the length or the file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(FileStamp, NothingToExamineGivesNone) {
  TempFolder temp;
  ASSERT_TRUE(platform::CreateFolder(temp.PathOf("folder")));
  for (const std::string& path :
       {temp.PathOf("missing.dat"), temp.PathOf("folder"), temp.PathOf("missing\\setup.dat")})
    EXPECT_EQ(platform::FileStamp(path), "") << path;
}

TEST(FileStamp, StaysWhileTheFileStays) {
  TempFolder temp;
  const std::string file = temp.Write("setup.dat", "[general]\r\nname=one\r\n");
  const std::string stamp = platform::FileStamp(file);
  ASSERT_NE(stamp, "");
  std::string contents;
  ASSERT_TRUE(platform::ReadFileContents(file, contents));
  EXPECT_EQ(platform::FileStamp(file), stamp) << "after reading the file";
  EXPECT_EQ(platform::FileStamp(temp.PathOf("SETUP.DAT")), stamp) << "by another spelling";
}

TEST(FileStamp, ChangesWithTheFile) {
  TempFolder temp;
  // Written first, so it is no younger than the file it will replace.
  const std::string spare = temp.Write("spare.dat", "[general]\r\nname=two\r\n");
  const std::string file = temp.Write("setup.dat", "[general]\r\nname=one\r\n");
  const struct {
    const char* change;
    std::function<bool()> make;
  } changes[] = {
      {"replaced by an older file of its length",
       [&] { return platform::MoveFileOver(spare, file); }},
      {"rewritten longer",
       [&] { return platform::WriteFileContents(file, "[general]\r\nname=three\r\n"); }},
      {"rewritten shorter", [&] { return platform::WriteFileContents(file, "[general]\r\n"); }},
  };
  std::string before = platform::FileStamp(file);
  for (const auto& c : changes) {
    ASSERT_TRUE(c.make()) << c.change;
    const std::string after = platform::FileStamp(file);
    EXPECT_NE(after, "") << c.change;
    EXPECT_NE(after, before) << c.change;
    before = after;
  }
}

}  // namespace
