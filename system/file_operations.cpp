#include "system/file_operations.h"

#include <algorithm>

#include "base/text.h"
#include "system/application.h"
#include "system/native_files.h"
#include "system/platform.h"
#include "system/system_error.h"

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

// Creates a new file beside `destination` to copy into, and names it in `temporary`. When none
// can be made, `why` says why.
platform::OpenFilePtr CreateBeside(const std::string& destination, const platform::OpenFile& model,
                                   std::string& temporary, Outcome& why) {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    temporary = destination + ".~" + std::to_string(attempt);
    platform::OpenFilePtr file = platform::CreateNewFile(temporary, model);
    if (file) return file;
    why = FailedNow();
    // Another name only when this one is taken (a copy that died); any other failure is final.
    if (!platform::FileExists(temporary) && !platform::DirectoryExists(temporary)) break;
  }
  return nullptr;
}

// The first failure among several steps, each read at once after its step. A step that failed
// because what it was to make is already there (made meanwhile, or a file in a folder's place) is
// no failure of its own: the step after it tells what went wrong.
class FirstFailure {
 public:
  void Note(bool done) {
    if (done || !outcome_) return;
    const Outcome now = FailedNow();
    if (now.Error != SystemError::AlreadyExists) outcome_ = now;
  }
  Outcome Result() const { return outcome_; }

 private:
  Outcome outcome_;
};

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

Outcome CreateFolderPath(const std::string& path) {
  const std::string folder = WithoutTrailingSeparator(path);
  if (platform::DirectoryExists(folder)) return Done();  // the usual case, as every copy asks
  FirstFailure failure;
  // Every prefix that ends before a separator, then the whole path; the leading "\" of a rooted
  // path and a drive ("C:") are no folders to create.
  size_t end = 0;
  while (end < folder.size()) {
    end = std::min(folder.find_first_of("\\/", end + 1), folder.size());
    const std::string prefix = folder.substr(0, end);
    if (prefix.back() == ':' || IsSeparator(prefix.back())) continue;
    if (!platform::DirectoryExists(prefix)) failure.Note(platform::CreateFolder(prefix));
  }
  if (platform::DirectoryExists(folder)) return Done();
  // A folder that another program made meanwhile counts as made; one that is still missing
  // without a failure of ours stands where no folder can be (an empty path, a missing drive).
  return failure.Result() ? Failed(SystemError::PathNotFound) : failure.Result();
}

bool SetFileAttributeFlags(const std::string& path, bool readOnly, bool archive, bool hidden,
                           bool system) {
  uint32_t attributes = (readOnly ? platform::kAttributeReadOnly : 0) |
                        (archive ? platform::kAttributeArchive : 0) |
                        (hidden ? platform::kAttributeHidden : 0) |
                        (system ? platform::kAttributeSystem : 0);
  return platform::ApplyFileAttributes(path, attributes);
}

Outcome ForceDeleteFile(const std::string& path) {
  SetFileAttributeFlags(path, false, true, false, false);
  if (platform::RemoveFile(path)) return Done();
  const Outcome why = FailedNow();
  return platform::FileExists(path) ? why : Done();
}

namespace {

// Clears the attributes of `folder` (ending in "\") and of every entry in it, and deletes every
// file in it; sub-folders stay.
void DeleteFolderFiles(const std::string& folder, FirstFailure& failure) {
  // The folder's own attributes go first (the search's "." entry): a read-only folder could
  // otherwise not lose its files on every system, nor be removed later.
  SetFileAttributeFlags(WithoutTrailingSeparator(folder), false, true, false, false);
  std::vector<platform::FolderEntry> entries;
  platform::ListFolder(folder, entries);
  for (const platform::FolderEntry& entry : entries) {
    const std::string path = folder + entry.name;
    if (entry.isFolderLink) continue;  // its target is not ours to change
    SetFileAttributeFlags(path, false, true, false, false);
    if (!entry.isFolder) failure.Note(platform::RemoveFile(path));
  }
}

// Walks the tree below `folder` (ending in "\") depth first in search order: each sub-folder is
// appended to `folders` (with its trailing "\") and emptied of its files before the folders
// inside it are visited. Links to folders are listed but never entered.
void CollectSubfolders(const std::string& folder, std::vector<std::string>& folders,
                       FirstFailure& failure) {
  std::vector<platform::FolderEntry> entries;
  platform::ListFolder(folder, entries);
  for (const platform::FolderEntry& entry : entries) {
    if (!entry.isFolder) continue;
    const std::string sub = folder + entry.name + "\\";
    folders.push_back(sub);
    if (entry.isFolderLink) continue;
    DeleteFolderFiles(sub, failure);
    CollectSubfolders(sub, folders, failure);
  }
}

}  // namespace

Outcome RemoveFolder(const std::string& path, bool onlyThisFolder) {
  const std::string folder = AddTrailingBackslash(path);
  const std::string named = WithoutTrailingSeparator(folder);
  if (onlyThisFolder) {
    // A folder that still holds something stays by this rule; that is no failure.
    platform::RemoveEmptyFolder(named);
    return Done();
  }
  if (!platform::DirectoryExists(named)) return Done();
  if (RefusesTreeRemoval(folder)) return Failed(SystemError::AccessDenied);
  FirstFailure failure;
  std::vector<std::string> folders{folder};
  DeleteFolderFiles(folder, failure);
  CollectSubfolders(folder, folders, failure);
  for (auto it = folders.rbegin(); it != folders.rend(); ++it)
    failure.Note(platform::RemoveEmptyFolder(WithoutTrailingSeparator(*it)));
  if (!platform::DirectoryExists(named)) return Done();
  return failure.Result() ? Failed(SystemError::Other) : failure.Result();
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

Outcome CopyFileWithProgress(const ProgressStep& progress, const std::string& source,
                             const std::string& destination) {
  platform::OpenFilePtr from = platform::OpenForReading(source);
  if (!from) return FailedNow();
  uint32_t attributes = 0;
  const bool haveAttributes = platform::OpenFileAttributes(*from, attributes);
  // Where no file of that name stands the copy goes straight to it, and a failed copy removes the
  // file it began. Otherwise it goes beside the existing file and replaces it only when complete;
  // a read-only file is not replaced at all, as Windows would not open it for writing.
  platform::OpenFilePtr to = platform::CreateNewFile(destination, *from);
  const bool direct = to != nullptr;
  Outcome why = direct ? Done() : FailedNow();
  std::string temporary;
  if (!direct) {
    uint32_t existing = 0;
    const bool exists = platform::FileAttributesOf(destination, existing);
    if (exists && (existing & platform::kAttributeReadOnly)) return Failed(SystemError::AccessDenied);
    // No file stands there and none could be made: the folder is missing or refuses new files.
    if (!exists) return why;
    to = CreateBeside(destination, *from, temporary, why);
  }
  if (!to) return why;
  bool copied = CopyBlocks(progress, *from, *to);
  if (!copied) why = FailedNow();
  from.reset();
  to.reset();
  if (copied && !direct && !platform::MoveFileOver(temporary, destination)) {
    why = FailedNow();
    copied = false;
  }
  if (!copied) {
    platform::RemoveFile(direct ? destination : temporary);
    return why;
  }
  // A new file carries the archive bit alone already: most copies need not touch it again.
  if (haveAttributes && attributes != platform::kAttributeArchive)
    platform::ApplyFileAttributes(destination, attributes);
  return Done();
}
