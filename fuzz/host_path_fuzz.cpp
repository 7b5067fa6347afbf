// Maps arbitrary Windows paths to host paths in a machine root of the target's own: a path on a
// drive never leaves that drive's folder, no path keeps a "." or ".." it could fold away, the
// empty path and network paths have no host place, and any other path without one says why as
// Windows would (a path not found, an invalid name, a device).
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "system/posix/host_path.h"

namespace {

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// True when a component of the host path is "." or "..": the first ones of a relative path may
// be ".." (above the current folder), nothing else.
bool KeepsDots(const std::string& host) {
  bool leading = host.empty() || host[0] != '/';
  size_t begin = 0;
  while (begin <= host.size()) {
    const size_t end = std::min(host.find('/', begin), host.size());
    const std::string part = host.substr(begin, end - begin);
    if (part == "." || (part == ".." && !leading)) return true;
    if (part != ".." && !part.empty()) leading = false;
    begin = end + 1;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string root = [] {
    char folder[] = "/tmp/orvanta-host-path-fuzz-XXXXXX";
    const std::string made = mkdtemp(folder) ? folder : "/tmp";
    setenv("ORVANTA_ROOT", made.c_str(), 1);
    return made;
  }();
  const std::string path(reinterpret_cast<const char*>(data), size);
  errno = 0;
  const std::string host = HostPathOf(path);
  std::string slashed = path;
  for (char& c : slashed)
    if (c == '/') c = '\\';
  const bool placeless = path.empty() || StartsWith(slashed, "\\\\");
  if (placeless && !host.empty()) __builtin_trap();
  if (host.empty()) {
    if (errno != ENOTDIR && errno != EINVAL && errno != ENODEV) __builtin_trap();
    return 0;
  }
  const char drive = path.size() >= 2 && path[1] == ':' ? static_cast<char>(path[0] | 0x20) : 0;
  if (drive >= 'a' && drive < 'z' && !StartsWith(host, root + "/drive_" + drive))
    __builtin_trap();
  if (host != "." && KeepsDots(host)) __builtin_trap();
  return 0;
}
