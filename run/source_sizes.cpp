#include "run/source_sizes.h"

#include <string_view>
#include <utility>

#include "base/text.h"
#include "system/file_operations.h"
#include "system/platform/files.h"
#include "system/setup_source.h"

int32_t SourceSizes::Of(size_t component, size_t line, const std::string& path) {
  // A packed file's size is in the setup's own index, and its folder need not be on disk at all.
  if (SetupFiles().Packed(path)) return FileSizeOf(path);
  if (component >= components_.size()) components_.resize(component + 1);
  ComponentSources& sources = components_[component];
  if (line >= sources.atLine.size()) sources.atLine.resize(line + 1);
  Measured& measured = sources.atLine[line];
  if (measured.known &&
      std::string_view(sources.paths).substr(measured.pathStart, measured.pathLength) == path)
    return measured.size;
  measured = {true, Measure(path), sources.paths.size(), path.size()};
  sources.paths += path;
  return measured.size;
}

int32_t SourceSizes::Measure(const std::string& path) {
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

void SourceSizes::Forget() {
  components_.clear();
  missingFolders_.clear();
}
