#include "system/platform/host_arguments.h"

namespace platform {

// A posix system passes file names as the bytes they are, UTF-8 on the systems this runs on.
std::vector<std::string> HostArguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

}  // namespace platform
