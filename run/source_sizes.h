#pragma once
// Measuring the files that the lines of one pass over a script copy from: the components list
// measures each component's files, the WorkList sums the blocks of every copy.
#include <cstdint>
#include <string>
#include <unordered_set>

// FileSizeOf for the sources of one pass. No script line runs while a pass lasts, so a folder
// found missing stays missing until it ends: the files named in it are not looked up one by one.
// Every other file is measured as it is when asked for.
class SourceSizes {
 public:
  int32_t Of(const std::string& path);

 private:
  std::unordered_set<std::string> missingFolders_;
};
