#include "run/source_sizes.h"

#include <utility>

#include "base/text.h"
#include "system/file_operations.h"
#include "system/platform/files.h"
#include "system/setup_source.h"

int32_t SourceSizes::Of(const std::string& path) {
  // A packed file's size is in the setup's own index, and its folder need not be on disk at all.
  if (SetupFiles().Packed(path)) return FileSizeOf(path);
  // The folder is named only where it is asked about: where one was found missing, or for a file
  // that measures nothing, the only kind that can lie in a missing folder.
  if (!missingFolders_.empty() && missingFolders_.count(FolderPart(path)) > 0) return 0;
  if (const auto known = measured_.find(path); known != measured_.end()) return known->second;
  const int32_t size = FileSizeOf(path);
  if (size == 0) {
    std::string folder = FolderPart(path);
    if (!folder.empty() && !platform::DirectoryExists(folder)) {
      missingFolders_.insert(std::move(folder));
      return size;
    }
  }
  measured_.emplace(path, size);
  return size;
}

void SourceSizes::Forget() {
  measured_.clear();
  missingFolders_.clear();
}
