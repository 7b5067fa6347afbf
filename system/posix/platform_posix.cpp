// The platform routines over our own layer: the machine root for paths, our INI engine for
// profile strings, our writer of the shell link format. A path ending in a device name reaches
// no file: the null device takes every write and reads as empty, the others refuse.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "system/platform/fault_seam.h"
#include "system/platform/files.h"
#include "system/posix/atomic_file.h"
#include "system/posix/host_path.h"
#include "system/ini_text.h"
#include "system/posix/lnk_format.h"
#include "system/posix/machine_layout.h"
#include "system/posix/profile_encoding.h"
#include "system/posix/root_lock.h"

namespace platform {

namespace {

// The path the profile functions use: a bare file name lies in the Windows folder.
std::string ProfileFilePath(const std::string& file) {
  bool bareName = file.find_first_of("\\/") == std::string::npos &&
                  !(file.size() >= 2 && file[1] == ':');
  return bareName ? std::string(kWindowsFolder) + "\\" + file : file;
}

bool StatOf(const std::string& path, struct stat& info) {
  return FollowedStatus(LocateHostPath(path), info);
}

}  // namespace

bool ReadFileContents(const std::string& path, std::string& contents) {
  contents.clear();
  if (DeviceNamed(path) == WindowsDevice::Null) return true;
  int fd = OpenHostFile(path, O_RDONLY);
  if (fd < 0) return false;
  struct stat info;
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (ok) contents.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  while (ok) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) ok = false;
    if (got <= 0) break;
    contents.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  if (!ok) contents.clear();
  return ok;
}

bool WriteFileContents(const std::string& path, const std::string& contents) {
  if (FaultChosen(FaultPoint::FileWrite, path)) return false;
  if (DeviceNamed(path) == WindowsDevice::Null) return true;
  std::string host = HostPathOf(path);
  if (host.empty()) return false;
  int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  size_t written = 0;
  while (written < contents.size()) {
    ssize_t put = write(fd, contents.data() + written, contents.size() - written);
    if (put <= 0) break;
    written += static_cast<size_t>(put);
  }
  bool ok = close(fd) == 0 && written == contents.size();
  return ok;
}

std::string FileStamp(const std::string& path) {
  struct stat info;
  if (!StatOf(path, info) || !S_ISREG(info.st_mode)) return "";
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" +
         std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
         std::to_string(info.st_mtim.tv_nsec) + ":" + std::to_string(info.st_ctim.tv_sec) + "." +
         std::to_string(info.st_ctim.tv_nsec);
}

bool FileExists(const std::string& path) {
  if (DeviceNamed(path) != WindowsDevice::None) return true;  // as Windows answers for a device
  struct stat info;
  return StatOf(path, info) && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat info;
  return StatOf(path, info) && S_ISDIR(info.st_mode);
}

bool CreateFolder(const std::string& path) {
  // Windows answers success for the null device, and makes nothing.
  if (DeviceNamed(path) == WindowsDevice::Null) return true;
  std::string host = HostPathOf(path);  // when empty, errno says why
  if (host.empty() || mkdir(host.c_str(), 0777) == 0) return !host.empty();
  // The folder above is missing: Windows' "path not found".
  if (errno == ENOENT) errno = ENOTDIR;
  return false;
}

bool CreatePrivateFolder(const std::string& path) {
  const std::string host = HostPathOf(path);
  return !host.empty() && mkdir(host.c_str(), 0700) == 0;
}

bool RemoveFile(const std::string& path) {
  std::string host = HostPathOf(path);
  return !host.empty() && unlink(host.c_str()) == 0;
}

bool DeleteAtRestart(const std::string&) { return false; }

bool RemoveEmptyFolder(const std::string& path) {
  std::string host = HostPathOf(path);
  if (host.size() > 1 && host.back() == '/') host.pop_back();  // else the name means the target
  struct stat link, target;
  if (lstat(host.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
    return stat(host.c_str(), &target) == 0 && S_ISDIR(target.st_mode) && unlink(host.c_str()) == 0;
  return !host.empty() && rmdir(host.c_str()) == 0;
}

std::string ExecutablePath() {
  char buffer[4096];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "";
  return WindowsPathOf(std::string(buffer, static_cast<size_t>(length)));
}

std::string TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = tmp && *tmp == '/' ? tmp : "/tmp";
  std::string windows = WindowsPathOf(folder);
  return windows.back() == '\\' ? windows : windows + "\\";
}

std::string ReadProfileString(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& fallback) {
  std::string contents;
  if (!ReadFileContents(ProfileFilePath(file), contents)) contents.clear();
  return ProfileStringFromText(ProfileTextOfFile(contents, ProfileEncodingOf(contents)), section,
                               key, fallback);
}

bool SetProfileString(const std::string& file, const std::string& section,
                      const std::string& key, const std::string& value) {
  if (FaultChosen(FaultPoint::ProfileWrite, file)) return false;
  const std::string path = ProfileFilePath(file);
  if (DeviceNamed(path) == WindowsDevice::Null) return true;
  // Read, changed and written back while no other process of this machine does the same, so that
  // two writers of one file at once both find their keys in it afterwards.
  const int lock = TakeRootLock("profiles.lock", -1);
  if (lock < 0) return false;
  std::string contents, updated;
  const bool read = ReadFileContents(path, contents) || !FileExists(path);
  const ProfileEncoding encoding = ProfileEncodingOf(contents);
  const bool written =
      read &&
      WithProfileValue(ProfileTextOfFile(contents, encoding), section, key, value, updated) &&
      ReplaceFileAtomically(HostPathOf(path), ProfileFileOfText(updated, encoding));
  const int error = errno;
  close(lock);
  errno = error;
  return written;
}

bool SaveShellLink(const TShellLink& link, uint32_t showCommand) {
  if (FaultChosen(FaultPoint::LinkSave, link.LinkFile)) return false;
  if (DeviceNamed(link.LinkFile) == WindowsDevice::Null) return true;
  return ReplaceFileAtomically(
      HostPathOf(link.LinkFile),
      ShellLinkFileBytes(link, showCommand, DirectoryExists(link.Target)));
}

}  // namespace platform
