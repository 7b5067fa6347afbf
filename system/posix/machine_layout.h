#pragma once
// The machine root laid out as a fresh Windows machine, the way Wine lays out a prefix: the
// Windows and system folders, Program Files, and the current user's desktop and start-menu
// folders under C:\users\<login>\. Laid out on first use; folders that exist are kept as they are.
#include <string>

// The Windows paths of the machine's folders.
extern const char kWindowsFolder[];
extern const char kSystemFolder[];
extern const char kProgramFilesFolder[];

// The user's login name (8-bit text), the name of the user's folder and the registered owner.
std::string LoginName();

// The current user's folder, C:\users\<login>.
std::string UserFolder();

// Creates every folder of the layout that is missing. After the first success for a machine root
// it only compares the root's name. False when a folder could not be created.
bool EnsureMachineLayout();
