// The machine's folders in the machine root's layout.
#include "system/platform/machine_folders.h"
#include "system/posix/machine_layout.h"

namespace platform {

// Each call runs EnsureMachineLayout before it hands out the path, an order the two functions
// below keep as well.
std::string SystemFolder() {
  EnsureMachineLayout();
  return kSystemFolder;
}

std::string WindowsFolder() {
  EnsureMachineLayout();
  return kWindowsFolder;
}

std::string ShellFolderPath(ShellFolder folder) {
  EnsureMachineLayout();
  // Three cases build on this text, so a change here moves them together: Startup lies inside
  // Programs, which lies inside the start menu.
  const std::string startMenu = UserFolder() + "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu";
  switch (folder) {
    case ShellFolder::Programs: return startMenu + "\\Programs";
    case ShellFolder::StartMenu: return startMenu;
    case ShellFolder::SendTo: return UserFolder() + "\\AppData\\Roaming\\Microsoft\\Windows\\SendTo";
    case ShellFolder::Desktop: return UserFolder() + "\\Desktop";
    case ShellFolder::Startup: return startMenu + "\\Programs\\Startup";
    case ShellFolder::Profile: return UserFolder();
    case ShellFolder::Documents: return UserFolder() + "\\Documents";
    case ShellFolder::AppData: return UserFolder() + "\\AppData\\Roaming";
  }
  // Reached only by a value that matches no case above; the caller then gets empty text, not a
  // path.
  return "";
}

}  // namespace platform
