// The machine's folders as Windows names them.
#include <windows.h>
#include <shlobj.h>

#include "system/platform/machine_folders.h"
#include "system/win32/wide_text.h"

namespace platform {

namespace {

// The folder calls return the length without the closing zero on success, but the size they need,
// zero included, when the buffer is too small. A result of 260 or more for a buffer of 260
// therefore means that nothing usable was written.
std::string FromBuffer(const wchar_t* buffer, UINT length, UINT capacity) {
  return length == 0 || length >= capacity ? std::string() : Utf8(buffer, length);
}

}  // namespace

std::string SystemFolder() {
  wchar_t buffer[MAX_PATH];
  return FromBuffer(buffer, GetSystemDirectoryW(buffer, MAX_PATH), MAX_PATH);
}

std::string WindowsFolder() {
  wchar_t buffer[MAX_PATH];
  return FromBuffer(buffer, GetWindowsDirectoryW(buffer, MAX_PATH), MAX_PATH);
}

std::string ShellFolderPath(ShellFolder folder) {
  // A value outside the enumeration matches no case and keeps the desktop.
  int csidl = CSIDL_DESKTOP;
  switch (folder) {
    case ShellFolder::Programs: csidl = CSIDL_PROGRAMS; break;
    case ShellFolder::StartMenu: csidl = CSIDL_STARTMENU; break;
    case ShellFolder::SendTo: csidl = CSIDL_SENDTO; break;
    case ShellFolder::Desktop: csidl = CSIDL_DESKTOP; break;
    case ShellFolder::Startup: csidl = CSIDL_STARTUP; break;
    case ShellFolder::Profile: csidl = CSIDL_PROFILE; break;
    case ShellFolder::Documents: csidl = CSIDL_PERSONAL; break;
    case ShellFolder::AppData: csidl = CSIDL_APPDATA; break;
  }
  LPITEMIDLIST list = nullptr;
  if (SHGetSpecialFolderLocation(nullptr, csidl, &list) != S_OK) return "";
  wchar_t buffer[MAX_PATH];
  std::string path = SHGetPathFromIDListW(list, buffer) ? Utf8(buffer) : "";
  // The shell allocated the list, so it is freed here whether or not it could be turned into a
  // path.
  CoTaskMemFree(list);
  // Wine gives the documents folder with a trailing backslash; no other folder has one.
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  // A drive root such as "C:\" still has its backslash, as only paths longer than three characters
  // lose it.
  return path;
}

}  // namespace platform
