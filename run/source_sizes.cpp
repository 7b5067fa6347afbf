#include "run/source_sizes.h"

#include "base/text.h"
#include "system/file_operations.h"
#include "system/platform.h"

int32_t SourceSizes::Of(const std::string& path) {
  const std::string folder = FolderPart(path);
  if (missingFolders_.count(folder) > 0) return 0;
  const int32_t size = FileSizeOf(path);
  // Only a file that measures nothing can lie in a missing folder.
  if (size == 0 && !folder.empty() && !platform::DirectoryExists(folder))
    missingFolders_.insert(folder);
  return size;
}
