/*
 * Runs the shell's modal folder dialog and turns the item list it returns into a UTF-8 path,
 * freeing each shell object on the way out.
 */
#include "frontends/win32/folder_browser.h"

#include <shlobj.h>

#include "system/win32/wide_text.h"

std::optional<std::string> BrowseShellFolder(HWND owner, const std::string& title,
                                             const std::string& rootFolder) {
  // The browser's tree is made of shell objects, which need COM on this thread.
  const bool comStarted = SUCCEEDED(CoInitialize(nullptr));
  PIDLIST_ABSOLUTE root =
      rootFolder.empty() ? nullptr : ILCreateFromPathW(Wide(rootFolder).c_str());
  // Kept in a variable because the dialog reads the text through a bare pointer.
  const WideText wideTitle = Wide(title);
  BROWSEINFOW info{};
  info.hwndOwner = owner;
  info.pidlRoot = root;
  info.lpszTitle = wideTitle.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  std::optional<std::string> chosen;
  if (PIDLIST_ABSOLUTE folder = SHBrowseForFolderW(&info)) {
    wchar_t path[MAX_PATH + 1] = {};
    if (SHGetPathFromIDListW(folder, path)) chosen = Utf8(path);
    CoTaskMemFree(folder);
  }
  if (root) ILFree(root);
  // Only a CoInitialize that succeeded may be balanced.
  if (comStarted) CoUninitialize();
  return chosen;
}
