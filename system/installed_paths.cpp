/*
 * Keeps the record in three maps from PathKey to the path as it was first named, so lookups ignore
 * spelling while the output keeps it. The Add methods fill the maps, and Lines and FromLines turn
 * them into log text and back through the same three prefixes. Two further steps find the folders
 * an installation creates: one lists what is missing, the other records what exists by then.
 */
#include "system/installed_paths.h"

#include "base/text.h"
#include "system/known_folders.h"
#include "system/platform/files.h"

namespace {

const char kFolderWord[] = "folder,";
const char kFileWord[] = "file,";
const char kSharedWord[] = "shared,";

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::string WithoutTrailingBackslash(std::string path) {
  while (path.size() > 1 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

}  // namespace

void InstalledPaths::AddFolder(const std::string& folder) {
  if (folder.empty()) return;
  // PathKey drops the trailing backslash, so HasFolder matches with or without it; emplace leaves
  // an earlier entry as it was named.
  folders_.emplace(PathKey(folder), AddTrailingBackslash(folder));
}

void InstalledPaths::AddFile(const std::string& file) {
  if (!file.empty()) files_.emplace(PathKey(file), file);
}

bool InstalledPaths::HasFolder(const std::string& folder) const {
  return folders_.count(PathKey(folder)) > 0;
}

bool InstalledPaths::HasFile(const std::string& file) const {
  return files_.count(PathKey(file)) > 0;
}

void InstalledPaths::AddSharedUse(const std::string& file) {
  if (!file.empty()) shared_.emplace(PathKey(file), file);
}

bool InstalledPaths::HasSharedUse(const std::string& file) const {
  return shared_.count(PathKey(file)) > 0;
}

std::vector<std::string> InstalledPaths::SharedUses() const {
  std::vector<std::string> files;
  for (const auto& use : shared_) files.push_back(use.second);
  return files;
}

// insert skips keys already present, so this record's own spelling wins over the other's.
void InstalledPaths::Merge(const InstalledPaths& other) {
  folders_.insert(other.folders_.begin(), other.folders_.end());
  files_.insert(other.files_.begin(), other.files_.end());
  shared_.insert(other.shared_.begin(), other.shared_.end());
}

std::vector<std::string> InstalledPaths::Lines() const {
  std::vector<std::string> lines;
  for (const auto& folder : folders_) lines.push_back(kFolderWord + folder.second);
  for (const auto& file : files_) lines.push_back(kFileWord + file.second);
  for (const auto& use : shared_) lines.push_back(kSharedWord + use.second);
  return lines;
}

InstalledPaths InstalledPaths::FromLines(const std::vector<std::string>& lines) {
  InstalledPaths record;
  for (const std::string& line : lines) {
    // sizeof counts the terminating zero, hence the - 1. Only the prefix is cut off, so further
    // commas stay in the path.
    if (StartsWith(line, kFolderWord))
      record.AddFolder(line.substr(sizeof kFolderWord - 1));
    else if (StartsWith(line, kFileWord))
      record.AddFile(line.substr(sizeof kFileWord - 1));
    else if (StartsWith(line, kSharedWord))
      record.AddSharedUse(line.substr(sizeof kSharedWord - 1));
  }
  return record;
}

std::vector<std::string> InstalledPaths::MissingFolders(const std::string& folder) {
  std::vector<std::string> missing;
  std::string path = WithoutTrailingBackslash(folder);
  while (!path.empty() && path.back() != ':' && !platform::DirectoryExists(path)) {
    missing.push_back(path);
    const size_t cut = path.find_last_of("\\/");
    // A relative name without a separator, or a parent that is just the root, leaves nothing
    // further up to try.
    if (cut == std::string::npos || cut == 0) break;
    path = WithoutTrailingBackslash(path.substr(0, cut));
  }
  return missing;
}

void InstalledPaths::AddExistingFolders(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders)
    if (platform::DirectoryExists(folder)) AddFolder(folder);
}
