#include "system/posix/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "system/in_progress_name.h"
#include "system/posix/host_path.h"

namespace {

bool WriteAll(int fd, const std::string& contents) {
  size_t written = 0;
  while (written < contents.size()) {
    ssize_t put = write(fd, contents.data() + written, contents.size() - written);
    if (put <= 0) return false;
    written += static_cast<size_t>(put);
  }
  return true;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& hostPath, const std::string& contents) {
  if (hostPath.empty()) return false;
  std::string target = hostPath;
  bool existed = false;
  struct stat info;
  if (stat(hostPath.c_str(), &info) == 0) {
    // Windows refuses to write a read-only file; here that is a file nobody may write, checked
    // on the bits because root passes every access() test.
    if (!S_ISREG(info.st_mode) || !(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) {
      errno = EACCES;
      return false;
    }
    char resolved[PATH_MAX];
    if (!realpath(hostPath.c_str(), resolved)) return false;
    target = resolved;
    existed = true;
  }
  // The first in-progress name of the file, beside it: what a process killed during the write
  // leaves there is taken over by the next write, and cleared by a delete of the file as a dead
  // copy's leftover is. Writers of one file never overlap: INI files are written under the
  // machine's profile lock, links and logs by the one run the machine has at a time.
  const size_t slash = target.rfind('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::string temporary =
      target.substr(0, start) + InProgressName(target.substr(start), 0);
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    DistinguishMissingFolder(target);
    return false;
  }
  bool ok = WriteAll(fd, contents) && (!existed || fchmod(fd, info.st_mode & 07777) == 0);
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) unlink(temporary.c_str());
  return ok;
}
