#include "system/win32/system_library.h"

#include <string>

namespace platform {

HMODULE LoadSystemLibrary(const wchar_t* name) {
  wchar_t folder[MAX_PATH + 1];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return nullptr;
  // A full path is searched for nowhere: it works on every Windows, with or without the
  // restricted search that LoadLibrariesFromSystemFolderOnly asks for.
  return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

}  // namespace platform
