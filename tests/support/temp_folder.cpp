#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>

#include "system/platform.h"

TempFolder::TempFolder() {
  static unsigned counter = 0;
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
    std::string candidate = platform::TemporaryFolder() + "orvanta-test-" +
                            std::to_string(stamp % 1000000007) + "-" + std::to_string(counter++);
    if (platform::CreateFolder(candidate)) folder_ = candidate + "\\";
  }
  if (folder_.empty()) ADD_FAILURE() << "cannot create a temporary folder";
}

TempFolder::~TempFolder() {
  for (const std::string& file : files_) platform::RemoveFile(file);
  if (!folder_.empty()) platform::RemoveEmptyFolder(folder_.substr(0, folder_.size() - 1));
}

std::string TempFolder::PathOfNew(const std::string& name) {
  files_.push_back(PathOf(name));
  return files_.back();
}

std::string TempFolder::Write(const std::string& name, const std::string& contents) {
  std::string path = PathOf(name);
  EXPECT_TRUE(platform::WriteFileContents(path, contents)) << path;
  files_.push_back(path);
  return path;
}
