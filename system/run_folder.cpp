#include "system/run_folder.h"

#include <cstdlib>
#include <vector>

#include "base/text.h"
#include "system/file_operations.h"
#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "system/platform/processes.h"

const char kRunFolderPrefix[] = "orvanta-run-";

namespace {

// Folders of one process tried before giving up: a name can be taken only by a process of the
// same number that ran before and left its folder without our removing it yet.
constexpr int kNameTries = 100;

// The process number in a run folder's name, or 0 when it is none of ours.
uint32_t OwnerOf(const std::string& name) {
  const std::string prefix = kRunFolderPrefix;
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  const size_t dash = name.find('-', prefix.size());
  if (dash == std::string::npos || dash == prefix.size()) return 0;
  int32_t owner = 0;
  return TextToInt(name.substr(prefix.size(), dash - prefix.size()), owner) && owner > 0
             ? static_cast<uint32_t>(owner)
             : 0;
}

// Removes what runs that were killed left in `temporary`. Folders of this process are its own.
void RemoveLeftovers(const std::string& temporary) {
  std::vector<platform::FolderEntry> entries;
  platform::ListFolder(temporary, entries);
  const uint32_t self = platform::CurrentProcessId();
  for (const platform::FolderEntry& entry : entries) {
    const uint32_t owner = entry.isFolder ? OwnerOf(entry.name) : 0;
    if (owner != 0 && owner != self && !platform::ProcessRunning(owner))
      RemoveFolder(temporary + entry.name, false);
  }
}

}  // namespace

RunFolder::~RunFolder() {
  if (!path_.empty()) RemoveFolder(path_, false);
}

const std::string& RunFolder::Path() {
  if (!path_.empty()) return path_;
  const std::string temporary = platform::TemporaryFolder();
  if (temporary.empty()) return path_;
  RemoveLeftovers(temporary);
  const std::string owner = kRunFolderPrefix + std::to_string(platform::CurrentProcessId()) + "-";
  for (int count = 0; count < kNameTries; ++count) {
    const std::string candidate = temporary + owner + std::to_string(count);
    if (platform::CreatePrivateFolder(candidate)) {
      path_ = candidate + "\\";
      break;
    }
    if (!platform::DirectoryExists(candidate)) break;
  }
  return path_;
}
