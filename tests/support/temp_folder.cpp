/*
 * Makes a uniquely named folder and ties its removal to the object's lifetime; an empty folder_
 * marks failed creation.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>

#include "system/file_operations.h"
#include "system/platform/files.h"

TempFolder::TempFolder() {
  static unsigned counter = 0;
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // A failed attempt still raises the counter, so the next candidate differs; after 100, the test
  // is marked failed but runs on.
  for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
    std::string candidate = platform::TemporaryFolder() + "orvanta-test-" +
                            std::to_string(stamp % 1000000007) + "-" + std::to_string(counter++);
    if (platform::CreateFolder(candidate)) folder_ = candidate + "\\";
  }
  if (folder_.empty()) ADD_FAILURE() << "cannot create a temporary folder";
}

TempFolder::~TempFolder() {
  // After a failed creation there is no path to remove.
  if (!folder_.empty()) RemoveFolder(folder_, false);
}

std::string TempFolder::Write(const std::string& name, const std::string& contents) {
  std::string path = PathOf(name);
  EXPECT_TRUE(platform::WriteFileContents(path, contents)) << path;
  return path;
}
