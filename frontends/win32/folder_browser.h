#pragma once
// The shell's folder browser.
#include <windows.h>

#include <optional>
#include <string>

// Shows the shell's folder browser owned by `owner`, titled `title`, rooted at `rootFolder` (the
// whole shell namespace when it is empty or no folder of the shell). Only file-system folders can
// be chosen. The chosen folder's path, or nothing when the user cancels or it has no path.
std::optional<std::string> BrowseShellFolder(HWND owner, const std::string& title,
                                             const std::string& rootFolder);
