// A path that ends in a separator names a folder, on both backends: Windows refuses it for a
// file, so every routine that finds a file by its path finds nothing there.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

// Each routine gets the same existing file twice, as "setup.dat" and as "setup.dat\", so a
// different answer can only come from the separator.
TEST(FolderPaths, ASeparatorAtTheEndNamesNoFile) {
  TempFolder temp;
  const std::string file = temp.Write("setup.dat", "[general]\r\n");
  const struct {
    const char* routine;
    // Brings the routines' different signs of failure, a false, an empty stamp or a null pointer,
    // down to one bool.
    std::function<bool(const std::string&)> finds;
  } routines[] = {
      {"FileExists", [](const std::string& path) { return platform::FileExists(path); }},
      {"ReadFileContents",
       [](const std::string& path) {
         std::string contents;
         return platform::ReadFileContents(path, contents);
       }},
      {"FileStamp", [](const std::string& path) { return !platform::FileStamp(path).empty(); }},
      {"FileAttributesOf",
       [](const std::string& path) {
         uint32_t attributes = 0;
         return platform::FileAttributesOf(path, attributes);
       }},
      {"FileLength",
       [](const std::string& path) {
         uint64_t length = 0;
         return platform::FileLength(path, length);
       }},
      {"OpenForReading",
       [](const std::string& path) { return platform::OpenForReading(path) != nullptr; }},
  };
  for (const auto& r : routines) {
    // Without this check, a routine that finds nothing at all would pass the next one.
    EXPECT_TRUE(r.finds(file)) << r.routine;
    EXPECT_FALSE(r.finds(file + "\\")) << r.routine;
  }
  // Kept out of the table because a successful removal would take away the file the other routines
  // have to find.
  EXPECT_FALSE(platform::RemoveFile(file + "\\"));
  EXPECT_TRUE(platform::FileExists(file)) << "removed through a folder path";
}

// The steps build on one another: the folder made here is examined and then removed, each time
// through the path with the separator.
TEST(FolderPaths, ASeparatorAtTheEndNamesAFolder) {
  TempFolder temp;
  const std::string folder = temp.PathOf("folder");
  EXPECT_TRUE(platform::CreateFolder(folder + "\\"));
  EXPECT_TRUE(platform::DirectoryExists(folder + "\\"));
  // Starts at zero, so the directory bit tested below can only come from the call.
  uint32_t attributes = 0;
  EXPECT_TRUE(platform::FileAttributesOf(folder + "\\", attributes));
  EXPECT_TRUE(attributes & platform::kAttributeDirectory);
  EXPECT_TRUE(platform::RemoveEmptyFolder(folder + "\\"));
  // Asked by the plain path, to show that the separator form removed this very folder.
  EXPECT_FALSE(platform::DirectoryExists(folder));
}

}  // namespace
