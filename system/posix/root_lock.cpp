/*
 * Makes a file in the machine root serve as a lock between processes. TakeRootLock opens the file,
 * creating it if absent, and hands the caller the locked descriptor to own. On failure it leaves
 * the reason in errno, which RootLockProblem reads, so ask for the problem before another call
 * changes errno.
 */
#include "system/posix/root_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "system/posix/host_path.h"
#include "system/posix/machine_layout.h"

namespace {

// How often a waiter looks again at a lock held by another process.
constexpr auto kLookAgain = std::chrono::milliseconds(20);

}  // namespace

int TakeRootLock(const std::string& name, int milliseconds) {
  if (!EnsureMachineLayout()) return -1;
  const std::string path = MachineRoot() + "/" + name;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return -1;
  if (milliseconds < 0) {
    int locked;
    // A signal handler can interrupt the blocking wait; that is no failure, so the wait starts
    // again.
    do locked = flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) return fd;
  } else {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The deadline is checked after each attempt, so 0 milliseconds still tries once.
    for (;;) {
      if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
      if (errno != EWOULDBLOCK && errno != EINTR) break;
      if (std::chrono::steady_clock::now() >= deadline) break;
      std::this_thread::sleep_for(kLookAgain);
    }
  }
  // close may overwrite errno, which callers need.
  const int error = errno;
  close(fd);
  errno = error;
  return -1;
}

std::string RootLockProblem(const std::string& name) {
  const int error = errno;
  const std::string path = MachineRoot() + "/" + name;
  struct stat status;
  std::string problem;
  // lstat looks at the link itself, where stat would follow it.
  if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
    problem = "the lock file " + path + " is a link";
  else if (lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
    problem = "the lock file " + path + " is a folder";
  else if (error != 0 && error != EWOULDBLOCK)
    problem = "the lock file " + path + " cannot be opened (" + std::strerror(error) + ")";
  errno = error;
  return problem;
}
