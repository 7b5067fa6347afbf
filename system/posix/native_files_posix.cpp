// The native file calls over our own layer. Read-only is the absence of write permission; the
// hidden, system and archive bits live in an extended attribute where the filesystem has them and
// are silently absent where it does not.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "system/in_progress_name.h"
#include "system/platform/fault_seam.h"
#include "system/platform/file_access.h"
#include "system/posix/host_path.h"
#include "system/posix/machine_layout.h"
#include "system/posix/pe_version.h"

namespace platform {

struct OpenFile {
  int fd = -1;
  // Its status when it was opened for reading.
  struct stat info {};
  // Set once the kernel's in-place copy is refused between these two files.
  bool plainCopy = false;
  std::vector<char> buffer;
  // The host path that an unnamed file is to take.
  std::string intendedName;
};

void OpenFileCloser::operator()(OpenFile* file) const {
  close(file->fd);
  delete file;
}

namespace {

const char kAttributeName[] = "user.orvanta.attributes";
constexpr uint32_t kStoredAttributes = kAttributeHidden | kAttributeSystem | kAttributeArchive;
constexpr uint32_t kAttributeNormal = 0x80;
// What Windows' null device is opened as: reads find nothing, writes vanish.
const char kNullDevice[] = "/dev/null";

// What a file or folder has when no attributes were ever stored: a new file on Windows carries
// the archive bit, a new folder nothing.
uint32_t DefaultStoredAttributes(const struct stat& info) {
  return S_ISDIR(info.st_mode) ? 0 : kAttributeArchive;
}

// The stored bits from the extended attribute's text of `length` bytes (negative: none stored).
uint32_t StoredAttributes(ssize_t length, char* text, const struct stat& info) {
  if (length <= 0) return DefaultStoredAttributes(info);
  text[length] = '\0';
  return static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) & kStoredAttributes;
}

OpenFilePtr Wrap(int fd) {
  if (fd < 0) return nullptr;
  OpenFilePtr file(new OpenFile);
  file->fd = fd;
  return file;
}

// The Windows attributes of a file or folder with this status and these stored bits; a file with
// none at all is "normal", as GetFileAttributesA reports it.
uint32_t AttributesOf(const struct stat& info, uint32_t stored, bool link) {
  uint32_t attributes = stored | (link ? kAttributeReparsePoint : 0);
  if (S_ISDIR(info.st_mode)) attributes |= kAttributeDirectory;
  if (!(info.st_mode & S_IWUSR)) attributes |= kAttributeReadOnly;
  return attributes == 0 ? kAttributeNormal : attributes;
}

}  // namespace

bool FileAttributesOf(const std::string& path, uint32_t& attributes) {
  if (DeviceNamed(path) != WindowsDevice::None) {
    attributes = kAttributeArchive;  // as Windows answers for a device
    return true;
  }
  const HostEntry entry = LocateHostPath(path);
  struct stat info;
  if (!FollowedStatus(entry, info)) return false;
  char text[16];
  attributes = AttributesOf(
      info, StoredAttributes(getxattr(entry.path.c_str(), kAttributeName, text, sizeof text - 1),
                             text, info),
      S_ISLNK(entry.status.st_mode));
  return true;
}

bool RemovalStaysOnMachine(const std::string& path) { return ::RemovalStaysOnMachine(path); }

bool NamesDevice(const std::string& path) { return DeviceNamed(path) != WindowsDevice::None; }

bool OpenFileAttributes(const OpenFile& file, uint32_t& attributes) {
  // Most files have no extended attributes at all: listing them answers that without a failure,
  // where asking for ours would fail on every such file.
  char names[1024];
  const ssize_t listed = flistxattr(file.fd, names, sizeof names);
  bool ours = listed < 0 && errno == ERANGE;  // too many to list: ask
  for (size_t at = 0; !ours && static_cast<ssize_t>(at) < listed; at += std::strlen(names + at) + 1)
    ours = std::strcmp(names + at, kAttributeName) == 0;
  char text[16];
  const ssize_t length = ours ? fgetxattr(file.fd, kAttributeName, text, sizeof text - 1) : -1;
  attributes = AttributesOf(file.info, StoredAttributes(length, text, file.info), false);
  return true;
}

bool OpenFileLength(const OpenFile& file, uint64_t& length) {
  length = static_cast<uint64_t>(file.info.st_size);
  return true;
}

bool ApplyFileAttributes(const std::string& path, uint32_t attributes) {
  if (DeviceNamed(path) == WindowsDevice::Null) return true;
  const HostEntry entry = LocateHostPath(path);
  if (!entry.exists) return false;
  const std::string& host = entry.path;
  const struct stat& info = entry.status;
  // A symbolic link has no attributes of its own here, and its target is not ours to change.
  if (S_ISLNK(info.st_mode)) return true;
  const mode_t mode = info.st_mode & 07777;
  const mode_t wanted = (attributes & kAttributeReadOnly) ? mode & ~0222 : mode | S_IWUSR;
  if (wanted != mode && chmod(host.c_str(), wanted) != 0) return false;
  const uint32_t stored = attributes & kStoredAttributes;
  if (stored == DefaultStoredAttributes(info)) {
    removexattr(host.c_str(), kAttributeName);
  } else {
    const std::string text = std::to_string(stored);
    setxattr(host.c_str(), kAttributeName, text.data(), text.size(), 0);
  }
  return true;
}

bool FileLength(const std::string& path, uint64_t& length) {
  if (DeviceNamed(path) == WindowsDevice::Null) {
    length = 0;
    return true;
  }
  // Whether the file could be opened for reading, asked without opening it. Our own file with its
  // owner's read bit set is readable; any other (groups, access lists, root) asks the system,
  // which costs as much again as the lookup: an installation sizes every file it copies.
  const HostEntry entry = LocateHostPath(path);
  struct stat info;
  if (!FollowedStatus(entry, info) || !S_ISREG(info.st_mode)) return false;
  static const uid_t us = geteuid();  // the process never changes who it is
  const bool ownerMayRead = info.st_uid == us && (info.st_mode & S_IRUSR);
  if (!ownerMayRead && faccessat(AT_FDCWD, entry.path.c_str(), R_OK, AT_EACCESS) != 0)
    return false;
  length = static_cast<uint64_t>(info.st_size);
  return true;
}

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries) {
  entries.clear();
  const std::string host = HostPathOf(folder);
  DIR* dir = host.empty() ? nullptr : opendir(host.c_str());
  if (!dir) return false;
  while (const dirent* found = readdir(dir)) {
    const std::string name = found->d_name;
    if (name == "." || name == "..") continue;
    FolderEntry entry;
    entry.name = name;
    bool isFolder = found->d_type == DT_DIR;
    if (found->d_type == DT_UNKNOWN) {
      struct stat info;
      isFolder = lstat((host + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    // A symbolic link is removed as a file is, whatever it points to, and never entered.
    entry.isFolder = isFolder;
    entries.push_back(entry);
  }
  closedir(dir);
  return true;
}

OpenFilePtr OpenForReading(const std::string& path) {
  const bool null = DeviceNamed(path) == WindowsDevice::Null;
  OpenFilePtr file =
      Wrap(null ? open(kNullDevice, O_RDONLY | O_CLOEXEC) : OpenHostFile(path, O_RDONLY));
  if (file && (fstat(file->fd, &file->info) != 0 || S_ISDIR(file->info.st_mode))) return nullptr;
  return file;
}

// The permissions of a new file: the model's, writable by its owner until the copy's attributes
// are applied; without a model, those of any new file (before the process's mask).
mode_t NewFileMode(const OpenFile* model) {
  return model ? (model->info.st_mode & 0777) | S_IWUSR : 0666;
}

bool ReadAt(const OpenFile& file, uint64_t offset, void* buffer, size_t size) {
  char* into = static_cast<char*>(buffer);
  for (size_t done = 0; done < size;) {
    const ssize_t got = pread(file.fd, into + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

OpenFilePtr CreateNewFile(const std::string& path, const OpenFile* model) {
  if (FaultChosen(FaultPoint::FileWrite, path)) return nullptr;
  const mode_t mode = NewFileMode(model);
  if (DeviceNamed(path) == WindowsDevice::Null)
    return Wrap(open(kNullDevice, O_WRONLY | O_CLOEXEC));
  return Wrap(CreateHostFile(path, O_WRONLY, mode));
}

OpenFilePtr OpenForAppending(const std::string& path) {
  // A record may be opened before anything else of a run uses the machine, whose drive C: exists
  // only once it is laid out.
  EnsureMachineLayout();
  if (DeviceNamed(path) == WindowsDevice::Null) return Wrap(open(kNullDevice, O_WRONLY | O_CLOEXEC));
  int fd = OpenHostFile(path, O_WRONLY | O_APPEND);
  if (fd < 0 && errno == ENOENT) fd = CreateHostFile(path, O_WRONLY | O_APPEND, 0666);
  // Made by another process between the two looks: it is as good as one that was there.
  if (fd < 0 && errno == EEXIST) fd = OpenHostFile(path, O_WRONLY | O_APPEND);
  return Wrap(fd);
}

const char kTextLineEnd[] = "\n";

OpenFilePtr CreateUnnamedFile(const std::string& destination, const OpenFile* model) {
  if (FaultChosen(FaultPoint::FileWrite, destination)) return nullptr;
  // What a write to this name that died left beside it is taken over by the copy beside it, which
  // also clears it; an unnamed file would leave it there.
  const std::string leftover =
      InProgressName(std::string_view(destination).substr(destination.find_last_of("\\/:") + 1), 0);
  bool leftoverThere = false;
  HostEntry entry = LocateNewHostPath(destination, leftover, leftoverThere);
  std::string& path = entry.path;
  if (entry.exists || leftoverThere || path.empty() || path.back() == '/') return nullptr;
  const mode_t mode = NewFileMode(model);
  const int flags = O_TMPFILE | O_WRONLY | O_CLOEXEC;
  // The file is made in the folder of the name it is to take: the name is cut off for that call
  // and put back, as a copy of the folder's path for every file would cost an allocation.
  const size_t nameStart = path.rfind('/') + 1;
  int fd;
  if (nameStart == 0) {
    fd = open(".", flags, mode);
  } else {
    const char first = path[nameStart];
    path[nameStart] = '\0';
    fd = open(path.c_str(), flags, mode);
    path[nameStart] = first;
  }
  OpenFilePtr file = Wrap(fd);
  if (file) file->intendedName = std::move(path);
  return file;
}

bool NameNewFile(OpenFile& file) {
  const char* name = file.intendedName.c_str();
  // The descriptor itself names the file where the system lets the process do that (Linux 6.10
  // and later for a file it opened; before, only a process that may read any folder), which saves
  // the walk of a /proc path. Where it refuses, once (ENOENT), the descriptor's /proc link, which
  // needs no privilege, names the files from then on.
  static bool descriptorRefused = false;
  if (!descriptorRefused) {
    if (linkat(file.fd, "", AT_FDCWD, name, AT_EMPTY_PATH) == 0) return true;
    if (errno != ENOENT && errno != EPERM) return false;
    descriptorRefused = true;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
  return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
}

int64_t TransferBytes(OpenFile& from, OpenFile& to, int64_t limit) {
  if (!from.plainCopy) {
    ssize_t moved;
    do moved = copy_file_range(from.fd, nullptr, to.fd, nullptr, static_cast<size_t>(limit), 0);
    while (moved < 0 && errno == EINTR);
    if (moved >= 0) return moved;
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP &&
        errno != EBADF)
      return -1;
    from.plainCopy = true;
  }
  from.buffer.resize(static_cast<size_t>(limit));
  ssize_t got;
  do got = read(from.fd, from.buffer.data(), from.buffer.size());
  while (got < 0 && errno == EINTR);
  if (got <= 0) return got;
  return WriteBytes(to, from.buffer.data(), static_cast<size_t>(got)) ? got : -1;
}

bool WriteBytes(OpenFile& to, const char* data, size_t size) {
  for (size_t written = 0; written < size;) {
    const ssize_t put = write(to.fd, data + written, size - written);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    written += static_cast<size_t>(put);
  }
  return true;
}

bool MoveFileOver(const std::string& from, const std::string& to) {
  const std::string hostFrom = HostPathOf(from);
  const std::string hostTo = HostPathOf(to);
  return !hostFrom.empty() && !hostTo.empty() && rename(hostFrom.c_str(), hostTo.c_str()) == 0;
}

bool FirstVersionTranslation(const std::string& path, uint32_t& translation) {
  std::string block;
  return ReadVersionBlock(HostPathOf(path), block) && VersionTranslationOf(block, translation);
}

bool VersionStringValue(const std::string& path, const std::string& table, const std::string& name,
                        std::string& text) {
  std::string block;
  return ReadVersionBlock(HostPathOf(path), block) && VersionStringOf(block, table, name, text);
}

}  // namespace platform
