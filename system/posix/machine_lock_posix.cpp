// The machine's lock of runs over a lock file in the machine root.
#include <unistd.h>

#include <cerrno>

#include "system/platform/machine_lock.h"
#include "system/posix/root_lock.h"

namespace platform {

namespace {

// The locked file's descriptor while this process holds the lock, else -1.
int heldLock = -1;

}  // namespace

MachineLock TakeMachineLock(int milliseconds) {
  if (heldLock >= 0) return MachineLock::Held;
  heldLock = TakeRootLock("runs.lock", milliseconds);
  if (heldLock >= 0) return MachineLock::Held;
  return errno == EWOULDBLOCK ? MachineLock::Busy : MachineLock::Unusable;
}

std::string MachineLockUnusableReason() {
  const std::string problem = RootLockProblem("runs.lock");
  return problem.empty() ? "the lock file of runs cannot be used" : problem;
}

void ReleaseMachineLock() {
  if (heldLock >= 0) close(heldLock);
  heldLock = -1;
}

}  // namespace platform
