#include "system/posix/host_path.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "system/posix/folder_index.h"

std::string MachineRoot() {
  if (const char* root = std::getenv("ORVANTA_ROOT"); root && *root) return root;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::string(data) + "/orvanta/machine";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.local/share/orvanta/machine";
}

namespace {

// The host folder that drive Z: stands for.
std::string& HostDrive() {
  static std::string folder = "/";
  return folder;
}

bool HostDriveConfined() { return HostDrive() != "/"; }

bool Exists(const std::string& hostPath) {
  struct stat info;
  return lstat(hostPath.c_str(), &info) == 0;
}

std::string Join(const std::string& folder, std::string_view name) {
  std::string joined;
  joined.reserve(folder.size() + name.size() + 2);
  joined = folder;
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

// What taking a path apart needs to know of a character: looked up, as it is asked of every
// character of every path.
enum class CharacterKind : unsigned char { Plain, Separator, Refused };
constexpr std::array<CharacterKind, 256> kCharacterKinds = [] {
  std::array<CharacterKind, 256> kinds{};
  // The characters Windows refuses in a name: the control characters and these.
  for (int c = 0; c < 32; ++c) kinds[c] = CharacterKind::Refused;
  for (unsigned char c : {'"', '*', ':', '<', '>', '?', '|'}) kinds[c] = CharacterKind::Refused;
  kinds['\\'] = kinds['/'] = CharacterKind::Separator;
  return kinds;
}();

CharacterKind KindOf(char c) { return kCharacterKinds[static_cast<unsigned char>(c)]; }

bool RefusedInNames(char c) { return KindOf(c) == CharacterKind::Refused; }

bool RefusedName(std::string_view name) {
  for (char c : name)
    if (RefusedInNames(c)) return true;
  return false;
}

// The name without its trailing dots and blanks, which Windows drops ("notes. " is "notes").
std::string_view WithoutTrailingDotsAndBlanks(std::string_view name) {
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
  return name;
}

// Whether the first `length` characters of `name`, A-Z case aside, are the whole of `lower` (a
// lower-case name).
bool StemIs(std::string_view name, size_t length, const char* lower) {
  for (size_t i = 0; i < length; ++i, ++lower) {
    if (*lower == '\0' || LowerAsciiChar(name[i]) != *lower) return false;
  }
  return *lower == '\0';
}

// Asked of the last name of every path, so without making a text of its own.
WindowsDevice DeviceOf(std::string_view name) {
  // Every reserved name starts with one of these letters: most names are settled here.
  switch (name.empty() ? 0 : LowerAsciiChar(name[0])) {
    case 'a': case 'c': case 'l': case 'n': case 'p': break;
    default: return WindowsDevice::None;
  }
  // The device's name runs to the first "." or ":", without the blanks before it.
  size_t end = std::min(FindEither(name, '.', ':'), name.size());
  while (end > 0 && name[end - 1] == ' ') --end;
  // The reserved names are of three, four, six or seven letters: most names are none of these.
  if (end != 3 && end != 4 && end != 6 && end != 7) return WindowsDevice::None;
  if (StemIs(name, end, "nul")) return WindowsDevice::Null;
  for (const char* other : {"con", "prn", "aux", "conin$", "conout$"})
    if (StemIs(name, end, other)) return WindowsDevice::Other;
  const bool numbered = end == 4 && name[3] >= '1' && name[3] <= '9';
  if (numbered && (StemIs(name, 3, "com") || StemIs(name, 3, "lpt")))
    return WindowsDevice::Other;
  return WindowsDevice::None;
}

// The components of a path, views into its text. Nearly every path has few: they are kept in
// place up to that many, so that taking a path apart allocates nothing; a path with more moves
// them all to the heap.
class PathComponents {
 public:
  void push_back(std::string_view component) {
    if (beyond_.empty() && count_ < kInPlace) {
      inPlace_[count_] = component;
    } else {
      if (beyond_.empty()) beyond_.assign(inPlace_.begin(), inPlace_.begin() + count_);
      beyond_.push_back(component);
    }
    ++count_;
  }
  void pop_back() {
    if (!beyond_.empty()) beyond_.pop_back();
    --count_;
  }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const std::string_view* begin() const { return beyond_.empty() ? inPlace_.data() : beyond_.data(); }
  const std::string_view* end() const { return begin() + count_; }
  std::string_view operator[](size_t index) const { return begin()[index]; }
  std::string_view back() const { return begin()[count_ - 1]; }

 private:
  static constexpr size_t kInPlace = 16;
  std::array<std::string_view, kInPlace> inPlace_;
  std::vector<std::string_view> beyond_;
  size_t count_ = 0;
};

// A Windows path taken apart: the host folder its components hang from (empty for the current
// folder) and its components, "." and ".." folded. The components are views into the path's own
// text: every file operation splits its paths, so none of them is copied out.
struct SplitPath {
  // Why no file or folder can have this path, as errno tells it: the empty path and a network
  // path have no host place (ENOTDIR, Windows' "path not found"), Windows refuses the name
  // (EINVAL, its "invalid name"), or the path names a device (ENODEV). 0 for every other path.
  int nowhere = 0;
  std::string base;
  PathComponents components;
  // The path ends in a separator after its last component, so it names a folder.
  bool folderOnly = false;
  // The text the components lie in when it is not the caller's path but one built for it; held on
  // the heap, so that the views stay valid when the split is moved.
  std::unique_ptr<const std::string> builtText;
};

bool IsSeparator(char c) { return KindOf(c) == CharacterKind::Separator; }

SplitPath Split(const std::string& windowsPath) {
  SplitPath split;
  const std::string& path = windowsPath;
  if (path.empty() || (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]))) {
    split.nowhere = ENOTDIR;
    return split;
  }
  bool absolute = true;
  size_t start = 0;
  char drive = path.size() >= 2 && path[1] == ':' ? path[0] : 0;
  drive = LowerAsciiChar(drive);
  if (drive >= 'a' && drive <= 'z') {
    split.base = drive == 'z' ? HostDrive() : MachineRoot() + "/drive_" + drive;
    start = 2;
  } else if (IsSeparator(path[0])) {
    split.base = HostDrive();
  } else if (HostDriveConfined()) {
    char current[PATH_MAX];
    if (!getcwd(current, sizeof current)) {
      split.nowhere = ENOTDIR;
      return split;
    }
    auto text = std::make_unique<const std::string>(WindowsPathOf(current) + "\\" + path);
    // Every return hands back `split` itself, which is then made in the caller's place.
    split = Split(*text);
    split.builtText = std::move(text);
    return split;
  } else {
    absolute = false;
  }
  PathComponents& components = split.components;
  const std::string_view text = path;
  size_t pos = start;
  // Whether any character that Windows refuses in a name was seen; such a path is rare, so only
  // then are the components that remain looked at again.
  bool refusedSeen = false;
  while (pos <= text.size()) {
    size_t end = pos;
    for (; end < text.size(); ++end) {
      const CharacterKind kind = KindOf(text[end]);
      if (kind == CharacterKind::Separator) break;
      refusedSeen |= kind == CharacterKind::Refused;
    }
    const size_t begin = pos;
    pos = end + 1;
    if (end - begin == 2 && text[begin] == '.' && text[begin + 1] == '.') {
      if (!components.empty() && components.back() != "..") {
        components.pop_back();
        continue;
      }
      if (absolute) continue;  // never above the root of a drive
    } else {
      // Without its trailing dots and blanks, which Windows drops.
      while (end > begin && (text[end - 1] == '.' || text[end - 1] == ' ')) --end;
      if (end == begin) continue;
    }
    components.push_back(text.substr(begin, end - begin));
  }
  split.folderOnly = !components.empty() && IsSeparator(path.back());
  // A device is found by the last name alone, whatever the path holds before it ("NUL:" too).
  if (!components.empty() && !split.folderOnly &&
      DeviceOf(components.back()) != WindowsDevice::None) {
    split.nowhere = ENODEV;
    return split;
  }
  if (refusedSeen)
    for (std::string_view component : components)
      if (RefusedName(component)) split.nowhere = EINVAL;
  return split;
}

// The host path of the first `count` components as written.
std::string Written(const SplitPath& split, size_t count) {
  size_t length = split.base.size();
  for (size_t index = 0; index < count; ++index) length += split.components[index].size() + 1;
  // Made in place at its full length (and room for a folder path's closing separator), then cut
  // to what it holds: every file operation makes one.
  std::string host(length + 1, '\0');
  char* const start = host.data();
  char* at = std::copy(split.base.begin(), split.base.end(), start);
  for (size_t index = 0; index < count; ++index) {
    if (at != start && at[-1] != '/') *at++ = '/';
    at = std::copy(split.components[index].begin(), split.components[index].end(), at);
  }
  host.resize(static_cast<size_t>(at - start));
  return host;
}

// Both take the text they are given and hand it on: each path passes through them once per lookup.
std::string OrCurrentFolder(std::string host) {
  if (host.empty()) host = ".";
  return host;
}

// The host path for the whole Windows path once its components are placed: a folder path keeps
// its closing separator, so that the system, like Windows, takes it for nothing but a folder.
std::string Whole(const SplitPath& split, std::string host) {
  if (split.folderOnly) host += '/';
  return host;
}

void Settle(HostEntry& entry, std::string host) {
  entry.path = std::move(host);
  entry.exists = lstat(entry.path.c_str(), &entry.status) == 0;
}

// A device is there only in a folder that exists, as Windows finds it; elsewhere the path has a
// missing folder.
bool FolderOfDeviceExists(const std::string& windowsPath) {
  const size_t separator = windowsPath.find_last_of("\\/");
  if (separator == std::string::npos) return true;  // the current folder
  struct stat info;
  return FollowedStatus(LocateHostPath(windowsPath.substr(0, separator + 1)), info) &&
         S_ISDIR(info.st_mode);
}

// The errno for a path that no file or folder can have.
int Refusal(const std::string& windowsPath, const SplitPath& split) {
  return split.nowhere == ENODEV && !FolderOfDeviceExists(windowsPath) ? ENOTDIR : split.nowhere;
}

}  // namespace

void ConfineHostDrive(const std::string& folder) { HostDrive() = folder; }

HostEntry LocateHostPath(const std::string& windowsPath) {
  HostEntry entry;
  const SplitPath split = Split(windowsPath);
  if (split.nowhere) {
    errno = Refusal(windowsPath, split);
    return entry;
  }
  const size_t count = split.components.size();
  // Most paths exist as written: one lstat answers them, where resolving component by component
  // costs one for every component.
  Settle(entry, Whole(split, OrCurrentFolder(Written(split, count))));
  if (entry.exists || count == 0) return entry;
  const std::string written = entry.path;
  // Most of the rest are new entries in a folder that exists as written: one lookup in its index
  // tells whether the last component is there in other letter case.
  const std::string_view last = split.components.back();
  if (last != "..") {
    const std::string parent = Written(split, count - 1);
    bool folderRead = false;
    const std::string match = FindEntryIgnoringCase(parent, last, folderRead);
    if (folderRead) {
      if (!match.empty()) Settle(entry, Whole(split, Join(parent, match)));
      return entry;
    }
  }
  std::string host = split.base;
  bool resolving = true;
  for (size_t index = 0; index < count; ++index) {
    const std::string_view part = split.components[index];
    std::string candidate = Join(host, part);
    // Asked only while resolving; the whole path as written is known to be missing.
    if (resolving && part != ".." && (candidate == written || !Exists(candidate))) {
      bool folderRead = false;
      std::string match = FindEntryIgnoringCase(host, part, folderRead);
      if (match.empty()) {
        resolving = false;
      } else {
        candidate = Join(host, match);
      }
    }
    host = candidate;
  }
  host = Whole(split, OrCurrentFolder(std::move(host)));
  if (host != written) Settle(entry, host);
  return entry;
}

std::string HostPathOf(const std::string& windowsPath) { return LocateHostPath(windowsPath).path; }

HostEntry LocateNewHostPath(const std::string& windowsPath, const std::string& neighbour,
                            bool& neighbourThere) {
  neighbourThere = false;
  const SplitPath split = Split(windowsPath);
  const size_t count = split.components.size();
  if (!split.nowhere && count > 0 && !split.folderOnly && split.components.back() != "..") {
    const std::string parent = Written(split, count - 1);
    const std::string_view last = split.components.back();
    bool folderRead = false;
    const std::array<std::string, 2> matches =
        FindEntriesIgnoringCase(parent, {last, neighbour}, folderRead);
    if (folderRead) {
      neighbourThere = !matches[1].empty();
      HostEntry entry;
      if (matches[0].empty())
        entry.path = Join(parent, last);
      else
        Settle(entry, Join(parent, matches[0]));
      return entry;
    }
  }
  // A folder that is not there as written, or a path that names no file.
  HostEntry entry = LocateHostPath(windowsPath);
  const size_t slash = entry.path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : entry.path.substr(0, slash);
  bool folderRead = false;
  neighbourThere =
      !entry.path.empty() && !FindEntryIgnoringCase(folder, neighbour, folderRead).empty();
  return entry;
}

WindowsDevice DeviceNamed(const std::string& windowsPath) {
  // Every file operation asks this of its path first, so the usual answer comes from the last
  // name alone: a name after a separator that keeps some text without its trailing dots and
  // blanks, and is no "..", is the path's last component as Split finds it.
  const size_t cut = FindLastEither(windowsPath, '\\', '/');
  if (cut != std::string::npos) {
    const std::string_view last =
        WithoutTrailingDotsAndBlanks(std::string_view(windowsPath).substr(cut + 1));
    if (!last.empty() && last != ".." && DeviceOf(last) == WindowsDevice::None)
      return WindowsDevice::None;
  }
  const SplitPath split = Split(windowsPath);
  if (split.nowhere != ENODEV || !FolderOfDeviceExists(windowsPath)) return WindowsDevice::None;
  return DeviceOf(split.components.back());
}

bool FollowedStatus(const HostEntry& entry, struct stat& info) {
  if (!entry.exists) return false;
  if (!S_ISLNK(entry.status.st_mode)) {
    info = entry.status;
    return true;
  }
  return stat(entry.path.c_str(), &info) == 0;
}

void DistinguishMissingFolder(const std::string& hostPath) {
  if (errno != ENOENT) return;
  const size_t slash = hostPath.find_last_of('/');
  struct stat info;
  const bool folderThere = slash == std::string::npos ||
                           (stat(hostPath.substr(0, slash + 1).c_str(), &info) == 0 &&
                            S_ISDIR(info.st_mode));
  errno = folderThere ? ENOENT : ENOTDIR;
}

namespace {

// The host path with every link followed; empty when it cannot be found.
std::string RealPath(const std::string& host) {
  char real[PATH_MAX];
  return realpath(host.c_str(), real) ? real : "";
}

bool Within(const std::string& path, const std::string& folder) {
  return !folder.empty() && path.compare(0, folder.size(), folder) == 0 &&
         (path.size() == folder.size() || path[folder.size()] == '/' || folder == "/");
}

}  // namespace

bool RemovalStaysOnMachine(const std::string& windowsPath) {
  const SplitPath split = Split(windowsPath);
  if (split.nowhere || split.base == "/") return true;
  const std::string root = RealPath(MachineRoot());
  // A relative path names the machine when the current folder lies in it.
  if (split.base.empty() && !Within(RealPath("."), root)) return true;
  std::string host = LocateHostPath(windowsPath).path;
  if (host.size() > 1 && host.back() == '/') host.pop_back();
  const size_t slash = host.rfind('/');
  const std::string folder =
      RealPath(slash == std::string::npos ? "." : slash == 0 ? "/" : host.substr(0, slash));
  return Within(folder, root) || (!split.base.empty() && Within(folder, RealPath(split.base)));
}

int OpenHostFile(const std::string& windowsPath, int flags) {
  const SplitPath split = Split(windowsPath);
  if (split.nowhere) {
    errno = Refusal(windowsPath, split);
    return -1;
  }
  const std::string written =
      Whole(split, OrCurrentFolder(Written(split, split.components.size())));
  const int fd = open(written.c_str(), flags | O_CLOEXEC);
  if (fd >= 0 || (errno != ENOENT && errno != ENOTDIR)) return fd;
  const HostEntry entry = LocateHostPath(windowsPath);
  if (!entry.exists || entry.path == written) {
    errno = ENOENT;
    DistinguishMissingFolder(entry.path.empty() ? written : entry.path);
    return -1;
  }
  return open(entry.path.c_str(), flags | O_CLOEXEC);
}

int CreateHostFile(const std::string& windowsPath, int flags, mode_t mode) {
  const SplitPath split = Split(windowsPath);
  if (split.nowhere) {
    errno = Refusal(windowsPath, split);
    return -1;
  }
  flags |= O_CREAT | O_EXCL | O_CLOEXEC;
  const size_t count = split.components.size();
  // The index of the folder as written tells whether the name is taken in any letter case; the
  // exact name needs no lstat of its own, as O_EXCL refuses it.
  if (count > 0 && split.components.back() != "..") {
    const std::string parent = Written(split, count - 1);
    const std::string_view last = split.components.back();
    bool folderRead = false;
    const std::string match = FindEntryIgnoringCase(parent, last, folderRead);
    const std::string_view name = match.empty() ? last : std::string_view(match);
    if (folderRead) return open(Whole(split, Join(parent, name)).c_str(), flags, mode);
  }
  const std::string host = HostPathOf(windowsPath);
  const int fd = open(host.c_str(), flags, mode);
  if (fd < 0) DistinguishMissingFolder(host);
  return fd;
}

std::string WindowsPathOf(const std::string& hostPath) {
  std::string driveFolder = MachineRoot() + "/drive_";
  std::string windows;
  if (hostPath.compare(0, driveFolder.size(), driveFolder) == 0 &&
      hostPath.size() > driveFolder.size() &&
      (hostPath.size() == driveFolder.size() + 1 || hostPath[driveFolder.size() + 1] == '/')) {
    char letter = hostPath[driveFolder.size()];
    if (letter >= 'a' && letter <= 'z' && letter != 'z') {
      windows = std::string(1, static_cast<char>(letter - 'a' + 'A')) + ":" +
                hostPath.substr(driveFolder.size() + 1);
      if (windows.size() == 2) windows += "/";
    }
  }
  if (hostPath.empty()) return "";
  const std::string& drive = HostDrive();
  if (windows.empty() && HostDriveConfined() && hostPath.compare(0, drive.size(), drive) == 0 &&
      (hostPath.size() == drive.size() || hostPath[drive.size()] == '/'))
    windows = "Z:" + (hostPath.size() == drive.size() ? "/" : hostPath.substr(drive.size()));
  if (windows.empty()) windows = hostPath[0] == '/' ? "Z:" + hostPath : hostPath;
  for (char& c : windows)
    if (c == '/') c = '\\';
  return windows;
}
