#include "system/installed_tree_removal.h"

#include <algorithm>

#include "base/text.h"
#include "system/file_operations.h"
#include "system/known_folders.h"
#include "system/platform/file_access.h"
#include "system/platform/files.h"

namespace {

std::string WithoutTrailingBackslash(const std::string& folder) {
  return folder.size() > 1 && folder.back() == '\\' ? folder.substr(0, folder.size() - 1) : folder;
}

class InstalledTreeWalk {
 public:
  InstalledTreeWalk(const InstalledPaths& installed, const std::string& spared,
                    TreeRemoval& removal)
      : installed_(installed), spared_(spared.empty() ? "" : PathKey(spared)), removal_(removal) {}

  // Empties `folder` (ending in "\") of what the installation made and removes it when the
  // installation made it too. True when it is gone afterwards. `named` says whether what is kept
  // inside is to be named: not inside a folder that is kept and named already.
  bool Walk(const std::string& folder, bool named) {
    const bool made = installed_.HasFolder(folder);
    std::vector<platform::FolderEntry> entries;
    platform::ListFolder(folder, entries);
    for (const platform::FolderEntry& entry : entries) {
      const std::string path = folder + entry.name;
      if (entry.isFolder && !entry.isFolderLink) {
        const std::string sub = path + "\\";
        if (!installed_.HasFolder(sub) && named) removal_.Kept.push_back(sub);
        Walk(sub, named && installed_.HasFolder(sub));
      } else if (!entry.isFolderLink && !spared_.empty() && PathKey(path) == spared_) {
        removal_.Spared = removal_.Spared || installed_.HasFile(path);
      } else if (!entry.isFolderLink && installed_.HasFile(path)) {
        SetFileAttributeFlags(path, false, true, false, false);
        if (!platform::RemoveFile(path) && platform::FileExists(path)) Fail();
      } else if (named) {
        removal_.Kept.push_back(entry.isFolderLink ? path + "\\" : path);
      }
    }
    if (!made) return false;
    const std::string self = WithoutTrailingBackslash(folder);
    SetFileAttributeFlags(self, false, true, false, false);
    if (platform::RemoveEmptyFolder(self) || !platform::DirectoryExists(self)) return true;
    // A folder the installation made stays without failure only for what is kept in it.
    std::vector<platform::FolderEntry> left;
    if (platform::ListFolder(folder, left) && left.empty()) Fail();
    return false;
  }

 private:
  void Fail() {
    if (removal_.Result) removal_.Result = FailedNow();
  }

  const InstalledPaths& installed_;
  const std::string spared_;  // its PathKey
  TreeRemoval& removal_;
};

}  // namespace

TreeRemoval RemoveInstalledTree(const std::string& folder, const InstalledPaths& installed,
                                const std::string& spared) {
  TreeRemoval removal;
  const std::string top = AddTrailingBackslash(folder);
  const std::string named = WithoutTrailingBackslash(top);
  if (!platform::DirectoryExists(named)) return removal;
  if (!platform::RemovalStaysOnMachine(named)) {
    removal.Result = Failed(SystemError::AccessDenied);
    removal.FolderStays = true;
    return removal;
  }
  // A folder that is a link goes as a link, and only when the installation made it.
  uint32_t attributes = 0;
  if (platform::FileAttributesOf(named, attributes) &&
      (attributes & platform::kAttributeReparsePoint)) {
    removal.FolderStays = !installed.HasFolder(top) || !platform::RemoveEmptyFolder(named);
    return removal;
  }
  InstalledTreeWalk walk(installed, spared, removal);
  removal.FolderStays = !walk.Walk(top, true);
  // In one order on every system, whatever order the folders list in.
  std::sort(removal.Kept.begin(), removal.Kept.end());
  return removal;
}
