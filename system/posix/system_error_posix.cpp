// The posix layer's one translator between errno and the kinds the engine reports.
#include <cerrno>

#include "system/platform/system_error.h"

namespace platform {

// Reads errno as it stands, so call it directly after the failing call, before cleanup can change
// it.
SystemError LastSystemError() {
  switch (errno) {
    case ENOENT: return SystemError::FileNotFound;
    case ENOTDIR: return SystemError::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return SystemError::AccessDenied;
    case EBUSY:
    case ETXTBSY:
    // On Linux EWOULDBLOCK is the same number, so a lock that TakeRootLock did not get in time is
    // reported as InUse.
    case EAGAIN: return SystemError::InUse;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return SystemError::DiskFull;
    case EINVAL:
    case ENAMETOOLONG:
    case EILSEQ: return SystemError::InvalidName;
    case EEXIST:
    case ENOTEMPTY: return SystemError::AlreadyExists;
    default: return SystemError::Other;
  }
}

// Each kind but None gets an errno that LastSystemError turns back into the same kind. The exact
// errno is not kept: EROFS is read as AccessDenied and set again as EACCES.
void SetLastSystemError(SystemError error) {
  switch (error) {
    case SystemError::None: errno = 0; return;
    case SystemError::FileNotFound: errno = ENOENT; return;
    case SystemError::PathNotFound: errno = ENOTDIR; return;
    case SystemError::AccessDenied: errno = EACCES; return;
    case SystemError::InUse: errno = EBUSY; return;
    case SystemError::DiskFull: errno = ENOSPC; return;
    case SystemError::InvalidName: errno = EINVAL; return;
    case SystemError::AlreadyExists: errno = EEXIST; return;
    case SystemError::Other: errno = EIO; return;
  }
}

}  // namespace platform
