/*
 * Exercises the tree's helpers on a temporary folder, on literal paths and on the machine's own
 * drives.
 */
#include "frontends/fltk/folder_tree.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "system/platform/files.h"
#include "system/platform/machine_folders.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(FolderTree, ListsSubfoldersSortedWithoutCaseAndLeavesFilesOut) {
  TempFolder temp;
  for (const char* name : {"beta", "Alpha", "gamma", "Beta2"})
    ASSERT_TRUE(platform::CreateFolder(temp.PathOf(name)));
  temp.Write("a file.txt", "x");
  // Plain byte order would put "Beta2" before "beta"; without case, "beta" is the shorter prefix
  // of "beta2" and comes first.
  EXPECT_EQ(Subfolders(temp.Folder()),
            (std::vector<std::string>{"Alpha", "beta", "Beta2", "gamma"}));
  EXPECT_EQ(Subfolders(temp.PathOf("no such folder")), std::vector<std::string>{});
}

TEST(FolderTree, BuildsWindowsPaths) {
  // One parent ends in a backslash and the other does not; both must give exactly one separator.
  EXPECT_EQ(SubfolderPath("C:\\", "Program Files"), "C:\\Program Files");
  EXPECT_EQ(SubfolderPath("C:\\Program Files", "Demo"), "C:\\Program Files\\Demo");
  EXPECT_EQ(RootLabel("C:\\"), "C:");
  EXPECT_EQ(RootLabel("C:\\users\\ann\\Programs\\"), "C:\\users\\ann\\Programs");
}

TEST(FolderTree, RootsAreTheStartFolderOrTheDrivesThatExist) {
  EXPECT_EQ(FolderTreeRoots("C:\\users"), std::vector<std::string>{"C:\\users\\"});
  // The drive of the Windows folder is among them, and on our own layer the host's root as Z:.
  const std::string windowsDrive = platform::WindowsFolder().substr(0, 3);
  const std::vector<std::string> drives = FolderTreeRoots("");
  // The first three characters of the Windows folder are letter, colon and backslash, the same
  // form the roots have, so the strings can be compared directly.
  EXPECT_NE(std::find(drives.begin(), drives.end(), windowsDrive), drives.end());
  EXPECT_NE(std::find(drives.begin(), drives.end(), "Z:\\"), drives.end());
  for (const std::string& drive : drives) EXPECT_TRUE(platform::DirectoryExists(drive)) << drive;
}

}  // namespace
