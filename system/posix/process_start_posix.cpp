// What a POSIX process sets up first. It loads no library at run time (everything is linked in),
// so there is no search to restrict.
#include "system/platform/process_hardening.h"

#include <csignal>

namespace platform {

void LoadLibrariesFromSystemFolderOnly() {}

// The file size limit (ulimit -f) sends SIGXFSZ, which ends the process; ignored, the write fails
// with EFBIG instead.
void ReportOversizeWritesAsFailures() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
