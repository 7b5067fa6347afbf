#include "system/win32/system_library.h"

#include <cwchar>

namespace platform {

HMODULE LoadSystemLibrary(const wchar_t* name) {
  wchar_t folder[MAX_PATH + 1];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return nullptr;
  // A full path is searched for nowhere: it works on every Windows, with or without the
  // restricted search that LoadLibrariesFromSystemFolderOnly asks for.
  wchar_t path[2 * MAX_PATH + 2];
  if (length + 1 + std::wcslen(name) >= sizeof path / sizeof path[0]) return nullptr;
  std::wcscpy(path, folder);
  std::wcscat(path, L"\\");
  std::wcscat(path, name);
  return LoadLibraryW(path);
}

}  // namespace platform
