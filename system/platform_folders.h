#pragma once
// The machine's well-known folders as every backend must name them: Windows paths without a
// trailing backslash, or empty text when the system has no such folder.
#include <string>

namespace platform {

// What GetSystemDirectoryA and GetWindowsDirectoryA give.
std::string SystemFolder();
std::string WindowsFolder();

// The current user's shell folders that setups place shortcuts in.
enum class ShellFolder { Programs, StartMenu, SendTo, Desktop, Startup };
std::string ShellFolderPath(ShellFolder folder);

}  // namespace platform
