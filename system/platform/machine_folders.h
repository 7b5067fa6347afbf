#pragma once
// The machine's well-known folders as every backend must name them: Windows paths without a
// trailing backslash, or empty text when the system has no such folder.
#include <string>

namespace platform {

// What GetSystemDirectoryW and GetWindowsDirectoryW give.
std::string SystemFolder();
std::string WindowsFolder();

// The current user's shell folders: the ones setups place shortcuts in, and the profile, the
// documents and the roaming application data folders that hold the user's own things.
enum class ShellFolder { Programs, StartMenu, SendTo, Desktop, Startup, Profile, Documents, AppData };
std::string ShellFolderPath(ShellFolder folder);

}  // namespace platform
