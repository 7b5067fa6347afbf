// The Windows backend's one translator between GetLastError codes and the kinds the engine
// reports.
#include <windows.h>

#include "system/platform/system_error.h"

namespace platform {

// Folds the calling thread's last error into the few kinds the engine reports, and turns a kind
// back into one Windows code. Reading leaves the code in place, but a later Windows call may
// overwrite it, so read it before any clean-up. Several codes can share a kind:
// ERROR_LOCK_VIOLATION reads as InUse, which is set back as ERROR_SHARING_VIOLATION.
SystemError LastSystemError() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND: return SystemError::FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return SystemError::PathNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD: return SystemError::AccessDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY: return SystemError::InUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return SystemError::DiskFull;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY: return SystemError::InvalidName;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_DIR_NOT_EMPTY: return SystemError::AlreadyExists;
    // ERROR_SUCCESS lands here too, so with no error set the answer is Other, not None.
    default: return SystemError::Other;
  }
}

// Each kind except None gets a code that LastSystemError maps back to the same kind; a new kind
// needs its case in both switches.
void SetLastSystemError(SystemError error) {
  switch (error) {
    case SystemError::None: SetLastError(ERROR_SUCCESS); return;
    case SystemError::FileNotFound: SetLastError(ERROR_FILE_NOT_FOUND); return;
    case SystemError::PathNotFound: SetLastError(ERROR_PATH_NOT_FOUND); return;
    case SystemError::AccessDenied: SetLastError(ERROR_ACCESS_DENIED); return;
    case SystemError::InUse: SetLastError(ERROR_SHARING_VIOLATION); return;
    case SystemError::DiskFull: SetLastError(ERROR_DISK_FULL); return;
    case SystemError::InvalidName: SetLastError(ERROR_INVALID_NAME); return;
    case SystemError::AlreadyExists: SetLastError(ERROR_ALREADY_EXISTS); return;
    // Reads back as Other only while ERROR_GEN_FAILURE has no case of its own above.
    case SystemError::Other: SetLastError(ERROR_GEN_FAILURE); return;
  }
}

}  // namespace platform
