#pragma once
// Measuring the files that the lines of a script copy from: the components list measures each
// component's files, the WorkList sums the blocks of every copy.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

// FileSizeOf for the sources of a run's copies, from the components list to the WorkList. What
// changes a product's files during a run is its own lines: while none runs, a file measured once
// keeps its size, and a folder found missing stays missing, so neither is looked up again. The
// run forgets what was measured whenever lines have run.
class SourceSizes {
 public:
  int32_t Of(const std::string& path);
  void Forget();

 private:
  std::unordered_map<std::string, int32_t> measured_;
  std::unordered_set<std::string> missingFolders_;
};
