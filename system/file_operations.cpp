#include "system/file_operations.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "system/application.h"
#include "system/in_progress_name.h"
#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "system/platform/system_error.h"
#include "system/setup_source.h"

namespace {

// Bytes handed to the system at once: a transfer of 4096 bytes per call is twice as slow as the
// system's own copy, while the bar still steps once per 4096-byte block.
constexpr int64_t kTransferSize = 256 * kCopyBlockSize;

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

std::string WithoutTrailingSeparator(std::string path) {
  if (!path.empty() && IsSeparator(path.back())) path.pop_back();
  return path;
}

// Steps the bar and pumps messages once for each block started since the last call.
class BlockSteps {
 public:
  explicit BlockSteps(const ProgressStep& progress) : progress_(progress) {}
  void Moved(int64_t bytes) {
    copied_ += bytes;
    for (int64_t due = (copied_ + kCopyBlockSize - 1) / kCopyBlockSize; steps_ < due; ++steps_) {
      if (progress_) progress_();
      App().ProcessMessages();
    }
  }
  int64_t Copied() const { return copied_; }

 private:
  const ProgressStep& progress_;
  int64_t copied_ = 0;
  int64_t steps_ = 0;
};

// Moves `from` to `to` up to `limit` bytes, stepping the bar and pumping messages once per started
// block. False when a read or a write failed. The copy ends once it has moved what the source held
// when it was opened, without asking for more; a source that tells no length, or a length of 0 (as
// the system's own pseudo files show), is read until it ends.
bool CopyBlocks(const ProgressStep& progress, platform::OpenFile& from, platform::OpenFile& to,
                uint64_t limit) {
  uint64_t length = 0;
  const bool knownLength = platform::OpenFileLength(from, length) && length > 0;
  const uint64_t end = knownLength ? std::min(length, limit) : limit;
  BlockSteps steps(progress);
  while (static_cast<uint64_t>(steps.Copied()) < end) {
    const int64_t wanted = static_cast<int64_t>(
        std::min<uint64_t>(kTransferSize, end - static_cast<uint64_t>(steps.Copied())));
    int64_t moved = platform::TransferBytes(from, to, wanted);
    if (moved < 0) return false;
    if (moved == 0) return true;
    steps.Moved(moved);
  }
  return true;
}

// Streams the packed file `entry` into `to` the same way. False when the packed data is damaged
// (`why` then says nothing of the system's) or the write failed (`why` says why).
bool CopyPacked(const ProgressStep& progress, const payload::Entry& entry, platform::OpenFile& to,
                Outcome& why) {
  BlockSteps steps(progress);
  bool written = true;
  const bool read = SetupFiles().Read(entry, [&](const char* data, size_t size) {
    written = platform::WriteBytes(to, data, size);
    if (!written) {
      why = FailedNow();
      return false;
    }
    steps.Moved(static_cast<int64_t>(size));
    return true;
  });
  if (!read && written) why = Failed(SystemError::Other);
  return read && written;
}

// Clears the attributes of a file and deletes it.
bool DeleteWhateverTheAttributes(const std::string& path) {
  SetFileAttributeFlags(path, false, true, false, false);
  return platform::RemoveFile(path);
}

// Deletes what copies to `destination` that died on the way left beside it.
void RemoveCopyLeftovers(const std::string& destination) {
  // One that is missing or will not go ends the sweep.
  for (int attempt = 0; attempt < kInProgressNameTries; ++attempt) {
    const std::string leftover = InProgressPath(destination, attempt);
    if (!platform::FileExists(leftover) || !DeleteWhateverTheAttributes(leftover)) break;
  }
}

// Creates a new file beside `destination` to copy into, and names it in `temporary`. A file of
// that name is what a copy that died left (runs do not overlap), and goes; another name is tried
// only when it cannot. When no file can be made, `why` says why.
platform::OpenFilePtr CreateBeside(const std::string& destination, const platform::OpenFile* model,
                                   std::string& temporary, Outcome& why) {
  for (int attempt = 0; attempt < kInProgressNameTries; ++attempt) {
    temporary = InProgressPath(destination, attempt);
    platform::OpenFilePtr file = platform::CreateNewFile(temporary, model);
    if (!file) why = FailedNow();
    if (!file && platform::FileExists(temporary) && DeleteWhateverTheAttributes(temporary)) {
      file = platform::CreateNewFile(temporary, model);
      if (!file) why = FailedNow();
    }
    if (file) return file;
    // Any failure but a name that is taken is final.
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
  if (path.empty()) return Done();  // a path made of a variable nobody set names no file
  uint32_t attributes = 0;
  const bool found = platform::FileAttributesOf(path, attributes);
  // A folder is no file: clearing its read-only bit on the way to a delete that must fail would
  // change it all the same. Nor is anything reached through a link off the machine ours to delete.
  if ((found && (attributes & platform::kAttributeDirectory)) || IsSeparator(path.back()) ||
      !platform::RemovalStaysOnMachine(path))
    return found ? Failed(SystemError::AccessDenied) : Done();
  Outcome outcome = Done();
  if (found) {
    SetFileAttributeFlags(path, false, true, false, false);
    if (!platform::RemoveFile(path)) outcome = FailedNow();
    if (!outcome && !platform::FileExists(path)) outcome = Done();
  }
  RemoveCopyLeftovers(path);
  return outcome;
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
    if (platform::RemovalStaysOnMachine(named)) platform::RemoveEmptyFolder(named);
    return Done();
  }
  if (!platform::DirectoryExists(named)) return Done();
  if (RefusesTreeRemoval(folder) || !platform::RemovalStaysOnMachine(named))
    return Failed(SystemError::AccessDenied);
  // A folder that is a link goes as a link: the tree it leads to is not ours.
  uint32_t attributes = 0;
  if (platform::FileAttributesOf(named, attributes) &&
      (attributes & platform::kAttributeReparsePoint))
    return platform::RemoveEmptyFolder(named) ? Done() : FailedNow();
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
  if (const payload::Entry* packed = SetupFiles().Packed(path))
    length = packed->size;
  else if (!platform::FileLength(path, length))
    return 0;
  const int32_t size = static_cast<int32_t>(static_cast<uint32_t>(length));
  return size < 0 ? 0 : size;
}

int32_t FileSizeInBlocks(const std::string& path) {
  return FileSizeOf(path) / kCopyBlockSize;
}

namespace {

// Where a copy writes until it is complete: a file without a name yet, a file beside the
// destination, or a device, which takes the bytes as they come.
struct CopyTarget {
  platform::OpenFilePtr file;
  bool unnamed = false;
  bool device = false;
  std::string temporary;
};

// Opens what a copy to `destination` writes into, with what the backend keeps beyond the Windows
// attributes taken from `model` (when there is one). A read-only file is not replaced at all, as
// Windows would not open it for writing. False, with `why` said, when nothing could be opened.
bool OpenCopyTarget(const std::string& destination, const platform::OpenFile* model,
                    CopyTarget& target, Outcome& why) {
  // The copy takes the destination's name only when complete, so that a copy that fails or dies
  // never leaves a part of a file under that name: a new name is given to a file written without
  // one where the system has such files, else the copy is written beside the destination and
  // renamed.
  target.file = platform::CreateUnnamedFile(destination, model);
  target.unnamed = target.file != nullptr;
  if (target.unnamed) return true;
  uint32_t existing = 0;
  const bool exists = platform::FileAttributesOf(destination, existing);
  if (exists && (existing & platform::kAttributeReadOnly)) {
    why = Failed(SystemError::AccessDenied);
    return false;
  }
  // A destination in a missing folder, or with a name the system refuses, can have no copy: its
  // own answer is the copy's, whatever the in-progress name beside it would meet.
  why = exists ? Done() : FailedNow();
  if (why.Error == SystemError::PathNotFound || why.Error == SystemError::InvalidName)
    return false;
  // A device (NUL) takes the copy as it comes: it has no name to give.
  target.device = exists && platform::NamesDevice(destination);
  why = Done();
  target.file = target.device ? platform::CreateNewFile(destination, model)
                              : CreateBeside(destination, model, target.temporary, why);
  if (!target.file && target.device) why = FailedNow();
  return target.file != nullptr;
}

// Gives a complete copy the destination's name, or, when `copied` is false, leaves the destination
// as it was. Done when the destination holds the copy; else `why`, or why the naming failed.
Outcome CloseCopyTarget(CopyTarget& target, const std::string& destination, bool copied,
                        Outcome why) {
  if (target.unnamed && copied && !platform::NameNewFile(*target.file)) {
    why = FailedNow();
    copied = false;
  }
  target.file.reset();
  if (!target.unnamed && !target.device) {
    if (copied && !platform::MoveFileOver(target.temporary, destination)) {
      why = FailedNow();
      copied = false;
    }
    if (!copied) platform::RemoveFile(target.temporary);
  }
  if (!copied) return why;
  // The sweep ends at the first in-progress name that is missing: a copy written under that
  // name has just taken it away, and an unnamed file is made only where no leftover is
  // (CreateUnnamedFile), so neither leaves anything to sweep.
  if (!target.unnamed && target.temporary != InProgressPath(destination, 0))
    RemoveCopyLeftovers(destination);
  return Done();
}

}  // namespace

Outcome CopyFileWithProgress(const ProgressStep& progress, const std::string& source,
                             const std::string& destination) {
  return CopyFileStart(progress, source, destination, std::numeric_limits<uint64_t>::max());
}

Outcome CopyFileStart(const ProgressStep& progress, const std::string& source,
                      const std::string& destination, uint64_t length) {
  CopyTarget target;
  Outcome why = Done();
  const std::string takenOut = SetupFiles().TakenOutPath(source);
  if (const payload::Entry* packed = takenOut.empty() ? SetupFiles().Packed(source) : nullptr) {
    if (!OpenCopyTarget(destination, nullptr, target, why)) return why;
    const bool copied = CopyPacked(progress, *packed, *target.file, why);
    return CloseCopyTarget(target, destination, copied, why);
  }
  platform::OpenFilePtr from = platform::OpenForReading(takenOut.empty() ? source : takenOut);
  if (!from) return FailedNow();
  uint32_t attributes = 0;
  const bool haveAttributes = platform::OpenFileAttributes(*from, attributes);
  if (!OpenCopyTarget(destination, from.get(), target, why)) return why;
  const bool copied = CopyBlocks(progress, *from, *target.file, length);
  if (!copied) why = FailedNow();
  from.reset();
  const Outcome outcome = CloseCopyTarget(target, destination, copied, why);
  // A new file carries the archive bit alone already: most copies need not touch it again.
  if (outcome && haveAttributes && attributes != platform::kAttributeArchive)
    platform::ApplyFileAttributes(destination, attributes);
  return outcome;
}
