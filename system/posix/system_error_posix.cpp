// The posix layer's one translator from errno to the kinds the engine reports.
#include <cerrno>

#include "system/system_error.h"

namespace platform {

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

}  // namespace platform
