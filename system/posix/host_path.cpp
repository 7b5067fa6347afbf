#include "system/posix/host_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "base/text.h"
#include "system/posix/codepage.h"

std::string MachineRoot() {
  if (const char* root = std::getenv("ORVANTA_ROOT"); root && *root) return root;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::string(data) + "/orvanta/machine";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.local/share/orvanta/machine";
}

namespace {

bool Exists(const std::string& hostPath) {
  struct stat info;
  return lstat(hostPath.c_str(), &info) == 0;
}

// The name of the entry in `folder` that equals `ansiName` but for A-Z case, or empty text.
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& ansiName) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return "";
  std::string match;
  while (dirent* entry = readdir(dir)) {
    if (EqualsIgnoreCase(AnsiFromUtf8(entry->d_name), ansiName)) {
      match = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return match;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace

std::string HostPathOf(const std::string& windowsPath) {
  std::string path = windowsPath;
  for (char& c : path)
    if (c == '/') c = '\\';
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') return "";

  std::string base;  // host folder the components hang from; empty for the current folder
  bool absolute = true;
  size_t start = 0;
  char drive = path.size() >= 2 && path[1] == ':' ? LowerAscii(path.substr(0, 1))[0] : 0;
  if (drive >= 'a' && drive <= 'z') {
    base = drive == 'z' ? "/" : MachineRoot() + "/drive_" + drive;
    start = 2;
  } else if (!path.empty() && path[0] == '\\') {
    base = "/";
  } else {
    absolute = false;
  }

  std::vector<std::string> components;
  size_t pos = start;
  while (pos <= path.size()) {
    size_t end = path.find('\\', pos);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(pos, end - pos);
    pos = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!components.empty() && components.back() != "..") {
        components.pop_back();
        continue;
      }
      if (absolute) continue;  // never above the root of a drive
    }
    components.push_back(part);
  }

  std::string host = base;
  bool resolving = true;
  for (const std::string& part : components) {
    std::string candidate = Join(host, Utf8FromAnsi(part));
    if (resolving && part != ".." && !Exists(candidate)) {
      std::string entry = FindEntryIgnoringCase(host, part);
      if (entry.empty()) {
        resolving = false;
      } else {
        candidate = Join(host, entry);
      }
    }
    host = candidate;
  }
  if (host.empty()) host = ".";
  return host;
}

std::string WindowsPathOf(const std::string& hostPath) {
  std::string driveFolder = MachineRoot() + "/drive_";
  std::string windows;
  if (hostPath.compare(0, driveFolder.size(), driveFolder) == 0 &&
      hostPath.size() > driveFolder.size() &&
      (hostPath.size() == driveFolder.size() + 1 || hostPath[driveFolder.size() + 1] == '/')) {
    char letter = hostPath[driveFolder.size()];
    if (letter >= 'a' && letter <= 'z' && letter != 'z') {
      windows = std::string(1, static_cast<char>(letter - 'a' + 'A')) + ":" +
                hostPath.substr(driveFolder.size() + 1);
      if (windows.size() == 2) windows += "/";
    }
  }
  if (hostPath.empty()) return "";
  if (windows.empty()) windows = hostPath[0] == '/' ? "Z:" + hostPath : hostPath;
  for (char& c : windows)
    if (c == '/') c = '\\';
  return AnsiFromUtf8(windows);
}
