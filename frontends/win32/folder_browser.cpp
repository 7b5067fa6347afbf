#include "frontends/win32/folder_browser.h"

#include <shlobj.h>

std::optional<std::string> BrowseShellFolder(HWND owner, const std::string& title,
                                             const std::string& rootFolder) {
  // The browser's tree is made of shell objects, which need COM on this thread.
  const bool comStarted = SUCCEEDED(CoInitialize(nullptr));
  PIDLIST_ABSOLUTE root = rootFolder.empty() ? nullptr : ILCreateFromPathA(rootFolder.c_str());
  BROWSEINFOA info{};
  info.hwndOwner = owner;
  info.pidlRoot = root;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  std::optional<std::string> chosen;
  if (PIDLIST_ABSOLUTE folder = SHBrowseForFolderA(&info)) {
    char path[MAX_PATH + 1] = {};
    if (SHGetPathFromIDListA(folder, path)) chosen = path;
    CoTaskMemFree(folder);
  }
  if (root) ILFree(root);
  if (comStarted) CoUninitialize();
  return chosen;
}
