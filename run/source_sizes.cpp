#include "run/source_sizes.h"

#include <utility>

#include "base/text.h"
#include "system/file_operations.h"
#include "system/platform/files.h"
#include "system/setup_source.h"

int32_t SourceSizes::Of(const std::string& path) {
  // A packed file's folder need not be on disk at all.
  if (SetupFiles().Packed(path)) return FileSizeOf(path);
  // The folder is named only where it is asked about: where one was found missing, or for a file
  // that measures nothing, the only kind that can lie in a missing folder.
  if (!missingFolders_.empty() && missingFolders_.count(FolderPart(path)) > 0) return 0;
  const int32_t size = FileSizeOf(path);
  if (size != 0) return size;
  std::string folder = FolderPart(path);
  if (!folder.empty() && !platform::DirectoryExists(folder))
    missingFolders_.insert(std::move(folder));
  return size;
}
