#include "run/source_sizes.h"

#include "base/text.h"
#include "system/file_operations.h"
#include "system/platform/files.h"
#include "system/setup_source.h"

int32_t SourceSizes::Of(const std::string& path) {
  // A packed file's folder need not be on disk at all.
  if (SetupFiles().Packed(path)) return FileSizeOf(path);
  const std::string folder = FolderPart(path);
  if (missingFolders_.count(folder) > 0) return 0;
  const int32_t size = FileSizeOf(path);
  // Only a file that measures nothing can lie in a missing folder.
  if (size == 0 && !folder.empty() && !platform::DirectoryExists(folder))
    missingFolders_.insert(folder);
  return size;
}
