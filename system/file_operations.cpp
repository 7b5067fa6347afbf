#include "system/file_operations.h"

#include <algorithm>

#include "base/text.h"
#include "system/application.h"
#include "system/native_files.h"
#include "system/platform.h"

namespace {

// Bytes handed to the system at once: a transfer of 4096 bytes per call is twice as slow as the
// system's own copy, while the bar still steps once per 4096-byte block.
constexpr int64_t kTransferSize = 256 * kCopyBlockSize;
// Names tried beside the destination for the copy in progress.
constexpr int kTemporaryNameTries = 1000;

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

std::string WithoutTrailingSeparator(std::string path) {
  if (!path.empty() && IsSeparator(path.back())) path.pop_back();
  return path;
}

// Moves the whole of `from` to `to`, stepping the bar and pumping messages once per started
// block. False when a read or a write failed. The copy ends once it has moved what the source held
// when it was opened, without asking for more; a source that tells no length, or a length of 0 (as
// the system's own pseudo files show), is read until it ends.
bool CopyBlocks(const ProgressStep& progress, platform::OpenFile& from, platform::OpenFile& to) {
  uint64_t length = 0;
  const bool knownLength = platform::OpenFileLength(from, length) && length > 0;
  int64_t copied = 0;
  int64_t steps = 0;
  while (!knownLength || static_cast<uint64_t>(copied) < length) {
    const int64_t wanted =
        knownLength ? static_cast<int64_t>(std::min<uint64_t>(kTransferSize, length - copied))
                    : kTransferSize;
    int64_t moved = platform::TransferBytes(from, to, wanted);
    if (moved < 0) return false;
    if (moved == 0) return true;
    copied += moved;
    for (int64_t due = (copied + kCopyBlockSize - 1) / kCopyBlockSize; steps < due; ++steps) {
      if (progress) progress();
      App().ProcessMessages();
    }
  }
  return true;
}

// The name of the `attempt`th file that a copy to `destination` writes beside it.
std::string CopyInProgressName(const std::string& destination, int attempt) {
  return destination + ".~" + std::to_string(attempt);
}

// Clears the attributes of a file and deletes it.
bool DeleteWhateverTheAttributes(const std::string& path) {
  SetFileAttributeFlags(path, false, true, false, false);
  return platform::RemoveFile(path);
}

// Deletes what copies to `destination` that died on the way left beside it.
void RemoveCopyLeftovers(const std::string& destination) {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    const std::string leftover = CopyInProgressName(destination, attempt);
    if (!platform::FileExists(leftover)) break;
    DeleteWhateverTheAttributes(leftover);
  }
}

// Creates a new file beside `destination` to copy into, and names it in `temporary`. A file of
// that name is what a copy that died left (runs do not overlap), and goes; another name is tried
// only when it cannot.
platform::OpenFilePtr CreateBeside(const std::string& destination, const platform::OpenFile& model,
                                   std::string& temporary) {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    temporary = CopyInProgressName(destination, attempt);
    platform::OpenFilePtr file = platform::CreateNewFile(temporary, model);
    if (!file && platform::FileExists(temporary) && DeleteWhateverTheAttributes(temporary))
      file = platform::CreateNewFile(temporary, model);
    if (file) return file;
    // Any failure but a name that is taken is final.
    if (!platform::FileExists(temporary) && !platform::DirectoryExists(temporary)) break;
  }
  return nullptr;
}

}  // namespace

bool RefusesTreeRemoval(const std::string& path) {
  size_t start = path.size() >= 2 && path[1] == ':' ? 2 : 0;
  bool network = start == 0 && path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
  int depth = 0;
  size_t begin = start;
  while (begin <= path.size()) {
    size_t end = std::min(path.find_first_of("\\/", begin), path.size());
    std::string component = path.substr(begin, end - begin);
    if (component == "..")
      depth = std::max(0, depth - 1);
    else if (!component.empty() && component != ".")
      ++depth;
    begin = end + 1;
  }
  return depth < (network ? 3 : 1);
}

void CreateFolderPath(const std::string& path) {
  const std::string folder = WithoutTrailingSeparator(path);
  if (platform::DirectoryExists(folder)) return;  // the usual case, as every copy asks for it
  // Every prefix that ends before a separator, then the whole path; the leading "\" of a rooted
  // path and a drive ("C:") are no folders to create.
  size_t end = 0;
  while (end < folder.size()) {
    end = std::min(folder.find_first_of("\\/", end + 1), folder.size());
    const std::string prefix = folder.substr(0, end);
    if (prefix.back() == ':' || IsSeparator(prefix.back())) continue;
    if (!platform::DirectoryExists(prefix)) platform::CreateFolder(prefix);
  }
}

bool SetFileAttributeFlags(const std::string& path, bool readOnly, bool archive, bool hidden,
                           bool system) {
  uint32_t attributes = (readOnly ? platform::kAttributeReadOnly : 0) |
                        (archive ? platform::kAttributeArchive : 0) |
                        (hidden ? platform::kAttributeHidden : 0) |
                        (system ? platform::kAttributeSystem : 0);
  return platform::ApplyFileAttributes(path, attributes);
}

void ForceDeleteFile(const std::string& path) {
  // A folder is no file: clearing its read-only bit on the way to a delete that must fail would
  // change it all the same. The empty path, or one ending in "\", names no file either.
  uint32_t attributes = 0;
  const bool found = platform::FileAttributesOf(path, attributes);
  if (path.empty() || IsSeparator(path.back()) ||
      (found && (attributes & platform::kAttributeDirectory)) ||
      !platform::RemovalStaysOnMachine(path))
    return;
  if (found) DeleteWhateverTheAttributes(path);
  RemoveCopyLeftovers(path);
}

namespace {

// Clears the attributes of `folder` (ending in "\") and of every entry in it, and deletes every
// file in it; sub-folders stay.
void DeleteFolderFiles(const std::string& folder) {
  // The folder's own attributes go first (the search's "." entry): a read-only folder could
  // otherwise not lose its files on every system, nor be removed later.
  SetFileAttributeFlags(WithoutTrailingSeparator(folder), false, true, false, false);
  std::vector<platform::FolderEntry> entries;
  platform::ListFolder(folder, entries);
  for (const platform::FolderEntry& entry : entries) {
    const std::string path = folder + entry.name;
    if (entry.isFolderLink) continue;  // its target is not ours to change
    SetFileAttributeFlags(path, false, true, false, false);
    if (!entry.isFolder) platform::RemoveFile(path);
  }
}

// Walks the tree below `folder` (ending in "\") depth first in search order: each sub-folder is
// appended to `folders` (with its trailing "\") and emptied of its files before the folders
// inside it are visited. Links to folders are listed but never entered.
void CollectSubfolders(const std::string& folder, std::vector<std::string>& folders) {
  std::vector<platform::FolderEntry> entries;
  platform::ListFolder(folder, entries);
  for (const platform::FolderEntry& entry : entries) {
    if (!entry.isFolder) continue;
    const std::string sub = folder + entry.name + "\\";
    folders.push_back(sub);
    if (entry.isFolderLink) continue;
    DeleteFolderFiles(sub);
    CollectSubfolders(sub, folders);
  }
}

}  // namespace

void RemoveFolder(const std::string& path, bool onlyThisFolder) {
  const std::string folder = AddTrailingBackslash(path);
  const std::string named = WithoutTrailingSeparator(folder);
  if (!platform::RemovalStaysOnMachine(named)) return;
  if (onlyThisFolder) {
    platform::RemoveEmptyFolder(named);
    return;
  }
  if (RefusesTreeRemoval(folder)) return;
  // A folder that is a link goes as a link: the tree it leads to is not ours.
  uint32_t attributes = 0;
  if (platform::FileAttributesOf(named, attributes) &&
      (attributes & platform::kAttributeReparsePoint)) {
    platform::RemoveEmptyFolder(named);
    return;
  }
  std::vector<std::string> folders{folder};
  DeleteFolderFiles(folder);
  CollectSubfolders(folder, folders);
  for (auto it = folders.rbegin(); it != folders.rend(); ++it)
    platform::RemoveEmptyFolder(WithoutTrailingSeparator(*it));
}

std::vector<std::string> SubfolderNames(const std::string& folder) {
  std::vector<platform::FolderEntry> entries;
  std::vector<std::string> names;
  if (!platform::ListFolder(folder, entries)) return names;
  for (const platform::FolderEntry& entry : entries)
    if (entry.isFolder || entry.isFolderLink) names.push_back(entry.name);
  return names;
}

int32_t FileSizeOf(const std::string& path) {
  uint64_t length = 0;
  if (!platform::FileLength(path, length)) return 0;
  const int32_t size = static_cast<int32_t>(static_cast<uint32_t>(length));
  return size < 0 ? 0 : size;
}

int32_t FileSizeInBlocks(const std::string& path) {
  return FileSizeOf(path) / kCopyBlockSize;
}

bool CopyFileWithProgress(const ProgressStep& progress, const std::string& source,
                          const std::string& destination) {
  platform::OpenFilePtr from = platform::OpenForReading(source);
  if (!from) return false;
  uint32_t attributes = 0;
  const bool haveAttributes = platform::OpenFileAttributes(*from, attributes);
  // The copy takes the destination's name only when complete, so that a copy that fails or dies
  // never leaves a part of a file under that name: a new name is given to a file written without
  // one where the system has such files, else the copy is written beside the destination and
  // renamed. A read-only file is not replaced at all, as Windows would not open it for writing.
  platform::OpenFilePtr to = platform::CreateUnnamedFile(destination, *from);
  const bool unnamed = to != nullptr;
  std::string temporary;
  if (!unnamed) {
    uint32_t existing = 0;
    if (platform::FileAttributesOf(destination, existing) &&
        (existing & platform::kAttributeReadOnly))
      return false;
    to = CreateBeside(destination, *from, temporary);
    if (!to) return false;
  }
  bool copied = CopyBlocks(progress, *from, *to);
  from.reset();
  if (unnamed) {
    copied = copied && platform::NameNewFile(*to);
    to.reset();
  } else {
    to.reset();
    copied = copied && platform::MoveFileOver(temporary, destination);
    if (!copied) platform::RemoveFile(temporary);
  }
  if (!copied) return false;
  RemoveCopyLeftovers(destination);
  // A new file carries the archive bit alone already: most copies need not touch it again.
  if (haveAttributes && attributes != platform::kAttributeArchive)
    platform::ApplyFileAttributes(destination, attributes);
  return true;
}
