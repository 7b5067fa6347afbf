// The folder index must never answer from a stale listing: every change to a folder, made by any
// routine or process, shows in the next lookup.
#include "system/posix/folder_index.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

#include "system/platform/files.h"
#include "system/posix/host_path.h"
#include "tests/support/temp_folder.h"

namespace {

// The lookup of a folder that must be readable.
std::string EntryIn(const std::string& folder, const std::string& ansiName) {
  bool folderRead = false;
  const std::string entry = FindEntryIgnoringCase(folder, ansiName, folderRead);
  EXPECT_TRUE(folderRead) << folder;
  return entry;
}

TEST(FolderIndex, SeesEveryChangeAfterALookup) {
  TempFolder temp;
  const std::string folder = HostPathOf(temp.Folder());
  EXPECT_EQ(EntryIn(folder, "NEW.TXT"), "");
  temp.Write("new.txt", "x");
  EXPECT_EQ(EntryIn(folder, "NEW.TXT"), "new.txt");
  ASSERT_EQ(rename((folder + "/new.txt").c_str(), (folder + "/New.Txt").c_str()), 0);
  EXPECT_EQ(EntryIn(folder, "NEW.TXT"), "New.Txt");
  ASSERT_EQ(remove((folder + "/New.Txt").c_str()), 0);
  EXPECT_EQ(EntryIn(folder, "new.txt"), "");
}

// Names that differ only in case, which a posix folder may hold: the one the folder had first
// answers, and the next takes its place when it goes.
TEST(FolderIndex, AnswersWithTheFirstOfNamesAlikeWhileItStays) {
  TempFolder temp;
  const std::string folder = HostPathOf(temp.Folder());
  // Made by the host's own calls: ours would find the name already there.
  auto make = [&folder](const char* name) {
    FILE* file = fopen((folder + "/" + name).c_str(), "w");
    ASSERT_NE(file, nullptr) << name;
    fclose(file);
  };
  make("a.txt");
  EXPECT_EQ(EntryIn(folder, "A.TXT"), "a.txt");
  make("A.txt");
  make("A.TXT");
  EXPECT_EQ(EntryIn(folder, "a.TXT"), "a.txt");
  ASSERT_EQ(remove((folder + "/A.txt").c_str()), 0);
  EXPECT_EQ(EntryIn(folder, "a.TXT"), "a.txt");
  ASSERT_EQ(remove((folder + "/a.txt").c_str()), 0);
  EXPECT_EQ(EntryIn(folder, "a.txt"), "A.TXT");
  ASSERT_EQ(remove((folder + "/A.TXT").c_str()), 0);
  EXPECT_EQ(EntryIn(folder, "a.txt"), "");
}

TEST(FolderIndex, FollowsAPathToTheFolderItNamesNow) {
  TempFolder temp;
  const std::string root = HostPathOf(temp.Folder());
  const std::string folder = root + "/sub";
  ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
  ASSERT_TRUE(platform::WriteFileContents(temp.PathOf("sub\\Old.txt"), "x"));
  EXPECT_EQ(EntryIn(folder, "old.txt"), "Old.txt");
  // The folder moves away and another takes its path, without a change inside either.
  ASSERT_EQ(rename(folder.c_str(), (root + "/moved").c_str()), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
  EXPECT_EQ(EntryIn(folder, "old.txt"), "");
  platform::RemoveFile(temp.PathOf("moved\\Old.txt"));
  // A path that names no folder (any longer) says so.
  bool folderRead = true;
  EXPECT_EQ(FindEntryIgnoringCase(root + "/moved/Old.txt", "x", folderRead), "");
  EXPECT_FALSE(folderRead);
  platform::RemoveEmptyFolder(temp.PathOf("moved"));
  platform::RemoveEmptyFolder(temp.PathOf("sub"));
}

// A folder above the indexed one moves, which the folder itself does not report: once 50 ms have
// passed since its path was last checked, the path leads to the folder that is there now.
TEST(FolderIndex, FollowsAPathWhoseFolderAboveMoved) {
  TempFolder temp;
  const std::string root = HostPathOf(temp.Folder());
  ASSERT_EQ(mkdir((root + "/above").c_str(), 0777), 0);
  ASSERT_EQ(mkdir((root + "/above/sub").c_str(), 0777), 0);
  temp.Write("above\\sub\\Old.txt", "x");
  const std::string folder = root + "/above/sub";
  EXPECT_EQ(EntryIn(folder, "old.txt"), "Old.txt");
  ASSERT_EQ(rename((root + "/above").c_str(), (root + "/moved").c_str()), 0);
  ASSERT_EQ(mkdir((root + "/above").c_str(), 0777), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(EntryIn(folder, "old.txt"), "");
}

}  // namespace
