/*
 * Turns an error kind into fixed words for a person.
 */
#include "system/platform/system_error.h"

std::string SystemErrorText(SystemError error) {
  switch (error) {
    case SystemError::None: return "no error";
    case SystemError::FileNotFound: return "file not found";
    case SystemError::PathNotFound: return "path not found";
    case SystemError::AccessDenied: return "access denied";
    case SystemError::InUse: return "in use by another program";
    case SystemError::DiskFull: return "disk full";
    case SystemError::InvalidName: return "invalid name";
    case SystemError::AlreadyExists: return "already exists";
    // Other shares the final return with values outside the enumerators; having no default lets
    // compilers warn about an unlisted kind.
    case SystemError::Other: break;
  }
  return "the system refused it";
}
