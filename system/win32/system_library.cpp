#include "system/win32/system_library.h"

#include <string>

namespace platform {

HMODULE LoadSystemLibrary(const char* name) {
  char folder[MAX_PATH + 1];
  const UINT length = GetSystemDirectoryA(folder, sizeof folder);
  if (length == 0 || length >= sizeof folder) return nullptr;
  // A full path is searched for nowhere: it works on every Windows, with or without the
  // restricted search that LoadLibrariesFromSystemFolderOnly asks for.
  return LoadLibraryA((std::string(folder, length) + "\\" + name).c_str());
}

}  // namespace platform
