// Removing a tree as far as an installation made it, on both backends: the user's files and
// folders stay wherever they lie in it, and what stays is named once, outermost first.
#include "system/installed_tree_removal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "system/file_operations.h"
#include "system/platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

// googletest builds a fresh fixture for each test, so neither the folder on disk nor the record
// carries over from one test to the next.
class InstalledTreeRemovalTest : public testing::Test {
 protected:
  // Creates the item on disk and records it as installed. Things written through temp or
  // CreateFolderPath alone stay out of the record and so stand for the user's own.
  std::string Made(const std::string& name, bool folder) {
    const std::string path = temp.PathOf(name);
    if (folder) {
      CreateFolderPath(path);
      installed.AddFolder(path);
    } else {
      temp.Write(name, "made");
      installed.AddFile(path);
    }
    return path;
  }

  // Cuts off the temporary folder's path so that expected names can be written relative to it.
  // Because the names are sorted again here, comparing them does not check the order of Kept
  // itself.
  std::vector<std::string> KeptNames(const TreeRemoval& removal) {
    std::vector<std::string> names;
    for (const std::string& kept : removal.Kept) names.push_back(kept.substr(temp.Folder().size()));
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder temp;
  InstalledPaths installed;
};

// The user typed a folder that held their things; the installation added files and a folder.
TEST_F(InstalledTreeRemovalTest, AFolderThatWasThereKeepsWhatTheUserPutThere) {
  // Docs and Docs\old are created without being recorded, so the removal must treat both as found,
  // not made.
  CreateFolderPath(temp.PathOf("Docs\\old"));
  temp.Write("Docs\\mine.txt", "the user's");
  temp.Write("Docs\\old\\notes.txt", "the user's");
  Made("Docs\\app.exe", false);
  Made("Docs\\old\\app.dll", false);  // into a folder the user had
  // This folder is recorded but will hold an unrecorded file, so it can be emptied only in part
  // and has to stay.
  Made("Docs\\data\\", true);
  Made("Docs\\data\\a.dat", false);
  temp.Write("Docs\\data\\saved.txt", "written later by the user");
  Made("Docs\\empty\\", true);

  const TreeRemoval removal = RemoveInstalledTree(temp.PathOf("Docs"), installed);

  // A made folder that stays because something kept is still in it does not count as a failure.
  EXPECT_TRUE(removal.Result);
  EXPECT_TRUE(removal.FolderStays);
  EXPECT_EQ(KeptNames(removal),
            (std::vector<std::string>{"Docs\\data\\saved.txt", "Docs\\mine.txt", "Docs\\old\\"}));
  // app.dll goes although its folder is kept: the walk still enters such a folder and merely stops
  // naming what it finds there.
  for (const char* gone : {"Docs\\app.exe", "Docs\\old\\app.dll", "Docs\\data\\a.dat"})
    EXPECT_FALSE(platform::FileExists(temp.PathOf(gone))) << gone;
  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("Docs\\empty")));
  for (const char* kept : {"Docs\\mine.txt", "Docs\\old\\notes.txt", "Docs\\data\\saved.txt"})
    EXPECT_TRUE(platform::FileExists(temp.PathOf(kept))) << kept;
}

TEST_F(InstalledTreeRemovalTest, AFolderTheInstallationMadeGoesWholeWhenItHoldsNothingElse) {
  Made("App\\", true);
  Made("App\\Sub\\", true);
  Made("App\\Sub\\x.txt", false);
  Made("App\\y.txt", false);
  // Read-only, as copies keep the source's attributes.
  ASSERT_TRUE(SetFileAttributeFlags(temp.PathOf("App\\y.txt"), true, false, false, false));

  // The lower-case name with a trailing backslash has to match the recorded "App\" through
  // PathKey.
  const TreeRemoval removal = RemoveInstalledTree(temp.PathOf("app\\"), installed);

  EXPECT_TRUE(removal.Result);
  EXPECT_FALSE(removal.FolderStays);
  EXPECT_TRUE(removal.Kept.empty());
  // Sub must be gone before App can be removed, as only empty folders are taken; the walk
  // therefore goes down before it removes.
  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("App")));
}

TEST_F(InstalledTreeRemovalTest, AFolderThatWasThereStaysEvenWhenEmptied) {
  CreateFolderPath(temp.PathOf("Mine"));
  Made("Mine\\app.exe", false);

  const TreeRemoval removal = RemoveInstalledTree(temp.PathOf("Mine"), installed);

  EXPECT_TRUE(removal.Result);
  // Mine is empty by now, but it is not in the record, so the walk returns before trying to remove
  // it.
  EXPECT_TRUE(removal.FolderStays);
  EXPECT_TRUE(removal.Kept.empty());
  EXPECT_TRUE(platform::DirectoryExists(temp.PathOf("Mine")));
  EXPECT_FALSE(platform::FileExists(temp.PathOf("Mine\\app.exe")));
}

TEST_F(InstalledTreeRemovalTest, AMissingFolderIsNoFailure) {
  // The removal returns its default result before any walk, so a second run over a tree already
  // gone succeeds too.
  const TreeRemoval removal = RemoveInstalledTree(temp.PathOf("Gone"), installed);
  EXPECT_TRUE(removal.Result);
  EXPECT_TRUE(removal.Kept.empty());
}

TEST(InstalledPaths, TheLogsLinesGiveTheSameRecordBack) {
  InstalledPaths record;
  record.AddFolder("C:\\App");
  record.AddFile("C:\\App\\a,b.txt");  // a comma in a name stays in it
  // Both spellings share one PathKey, so the second add changes nothing and the first spelling
  // appears in the lines.
  record.AddFile("c:\\app\\A,B.TXT");  // the same file
  const std::vector<std::string> lines = record.Lines();
  EXPECT_EQ(lines, (std::vector<std::string>{"folder,C:\\App\\", "file,C:\\App\\a,b.txt"}));
  std::vector<std::string> withStrangers = lines;
  // "delfile," contains "file," but does not start with it, and prefixes are matched at the start
  // of a line only.
  withStrangers.push_back("delfile,C:\\Windows\\x.dll");
  const InstalledPaths read = InstalledPaths::FromLines(withStrangers);
  EXPECT_EQ(read.Lines(), lines);
  EXPECT_TRUE(read.HasFolder("c:/app/"));
  EXPECT_FALSE(read.HasFile("C:\\Windows\\x.dll"));
}

}  // namespace
