// The machine's lock of runs over a named mutex in the global namespace, seen by every session.
#include <windows.h>

#include "system/platform/machine_lock.h"
#include "system/platform/system_error.h"

namespace platform {

namespace {

// The mutex while this process holds it, else none. A mutex whose holder died passes to the next
// waiter (WAIT_ABANDONED), so a killed run keeps no other waiting.
HANDLE heldMutex = nullptr;

}  // namespace

MachineLock TakeMachineLock(int milliseconds) {
  if (heldMutex) return MachineLock::Held;
  HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Global\\Orvanta.MachineRuns");
  if (!mutex) return MachineLock::Unusable;
  const DWORD waited = WaitForSingleObject(mutex, static_cast<DWORD>(milliseconds));
  if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
    heldMutex = mutex;
    return MachineLock::Held;
  }
  CloseHandle(mutex);
  return waited == WAIT_TIMEOUT ? MachineLock::Busy : MachineLock::Unusable;
}

std::string MachineLockUnusableReason() {
  return "the mutex Global\\Orvanta.MachineRuns cannot be used (" +
         SystemErrorText(LastSystemError()) + ")";
}

void ReleaseMachineLock() {
  if (!heldMutex) return;
  ReleaseMutex(heldMutex);
  CloseHandle(heldMutex);
  heldMutex = nullptr;
}

}  // namespace platform
