// The machine's folders as Windows names them.
#include <windows.h>
#include <shlobj.h>

#include "system/platform_folders.h"

namespace platform {

namespace {

std::string FromBuffer(const char* buffer, UINT length, UINT capacity) {
  return length == 0 || length >= capacity ? std::string() : std::string(buffer, length);
}

}  // namespace

std::string SystemFolder() {
  char buffer[MAX_PATH];
  return FromBuffer(buffer, GetSystemDirectoryA(buffer, MAX_PATH), MAX_PATH);
}

std::string WindowsFolder() {
  char buffer[MAX_PATH];
  return FromBuffer(buffer, GetWindowsDirectoryA(buffer, MAX_PATH), MAX_PATH);
}

std::string ShellFolderPath(ShellFolder folder) {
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
  char buffer[MAX_PATH];
  std::string path = SHGetPathFromIDListA(list, buffer) ? buffer : "";
  CoTaskMemFree(list);
  // Wine gives the documents folder with a trailing backslash; no other folder has one.
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

}  // namespace platform
