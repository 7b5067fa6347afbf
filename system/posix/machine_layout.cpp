#include "system/posix/machine_layout.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "system/platform/files.h"
#include "system/posix/host_path.h"

const char kWindowsFolder[] = "C:\\windows";
const char kSystemFolder[] = "C:\\windows\\system32";
const char kProgramFilesFolder[] = "C:\\Program Files";

namespace {

// Creates the host folder and every missing one above it.
bool MakeHostFolders(const std::string& host) {
  for (size_t slash = host.find('/', 1); ; slash = host.find('/', slash + 1)) {
    std::string prefix = host.substr(0, slash);
    if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

// Creates the Windows folder and every missing one above it, each resolved without regard to
// case, so an existing "Windows" is used rather than a second "windows" made beside it.
bool MakeFolders(const std::string& path) {
  for (size_t slash = path.find('\\', 3); ; slash = path.find('\\', slash + 1)) {
    std::string prefix = path.substr(0, slash);
    // Another process laying out the same machine may make the folder first.
    if (!platform::DirectoryExists(prefix) && !platform::CreateFolder(prefix) &&
        !platform::DirectoryExists(prefix))
      return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace

std::string LoginName() {
  if (passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name)
    return entry->pw_name;
  if (const char* user = std::getenv("USER"); user && *user) return user;
  return "user";
}

std::string UserFolder() { return "C:\\users\\" + LoginName(); }

bool EnsureMachineLayout() {
  static std::string laidOutRoot;
  std::string root = MachineRoot();
  if (root == laidOutRoot) return true;
  if (!MakeHostFolders(root + "/drive_c")) return false;
  const std::string roaming = UserFolder() + "\\AppData\\Roaming\\Microsoft\\Windows";
  const std::string folders[] = {
      kSystemFolder,
      kProgramFilesFolder,
      UserFolder() + "\\Desktop",
      UserFolder() + "\\Documents",
      roaming + "\\Start Menu\\Programs\\Startup",
      roaming + "\\SendTo",
  };
  for (const std::string& folder : folders)
    if (!MakeFolders(folder)) return false;
  laidOutRoot = root;
  return true;
}
