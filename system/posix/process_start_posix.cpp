// A POSIX process loads no library at run time (everything is linked in): nothing to restrict.
#include "system/process_start.h"

namespace platform {

void LoadLibrariesFromSystemFolderOnly() {}

}  // namespace platform
