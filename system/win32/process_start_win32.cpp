// The library search restricted to the system folder, first thing at start.
#include <windows.h>

#include "system/platform/process_hardening.h"
#include "system/win32/system_library.h"

namespace platform {

void LoadLibrariesFromSystemFolderOnly() {
  // Present from Windows 8, and on Windows 7 and Vista with update KB2533623; looked up rather
  // than imported so that the executable still starts where it is missing.
  using SetDefaultDllDirectoriesRoutine = BOOL(WINAPI*)(DWORD);
  const auto setDefaultDllDirectories = SystemRoutine<SetDefaultDllDirectoriesRoutine>(
      GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
  if (setDefaultDllDirectories) setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// Windows has no file size limit of a process: a write fails only as the disk or quota does.
void ReportOversizeWritesAsFailures() {}

}  // namespace platform
