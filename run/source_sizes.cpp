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
  // The folder is named only where it is asked about: where one was found missing, or for a file
  // that measures nothing, the only kind that can lie in a missing folder. Nothing is kept of a
  // file in a missing folder, which a script may name by the thousand.
  if (!missingFolders_.empty() && missingFolders_.count(FolderPart(path)) > 0) return 0;
  if (component >= components_.size()) components_.resize(component + 1);
  ComponentSources& sources = components_[component];
  if (line >= sources.atLine.size()) sources.atLine.resize(line + 1);
  Measured& measured = sources.atLine[line];
  if (measured.known &&
      std::string_view(sources.paths).substr(measured.pathStart, measured.pathLength) == path)
    return measured.size;
  int32_t size = 0;
  if (!Measure(path, size)) return size;
  measured = {true, size, sources.paths.size(), path.size()};
  sources.paths += path;
  return size;
}

bool SourceSizes::Measure(const std::string& path, int32_t& size) {
  size = FileSizeOf(path);
  if (size != 0) return true;
  std::string folder = FolderPart(path);
  if (folder.empty() || platform::DirectoryExists(folder)) return true;
  missingFolders_.insert(std::move(folder));
  return false;
}

void SourceSizes::Forget() {
  components_.clear();
  missingFolders_.clear();
}
