#include "system/posix/host_path.h"

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "base/text.h"
#include "system/posix/codepage.h"
#include "system/posix/folder_index.h"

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

  // Most paths exist as written, or all but their last component does: one lstat answers them,
  // where resolving component by component costs one for every component.
  std::string written = base;
  std::string parent;
  for (const std::string& part : components) {
    parent = written;
    written = Join(written, Utf8FromAnsi(part));
  }
  if (components.empty() || Exists(written)) return written.empty() ? "." : written;
  size_t first = 0;
  std::string host = base;
  if (components.size() > 1 && Exists(parent)) {
    first = components.size() - 1;
    host = parent;
  }
  bool resolving = true;
  for (size_t index = first; index < components.size(); ++index) {
    const std::string& part = components[index];
    std::string candidate = Join(host, Utf8FromAnsi(part));
    // The whole path as written is known to be missing.
    const bool missing = candidate == written || !Exists(candidate);
    if (resolving && part != ".." && missing) {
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
