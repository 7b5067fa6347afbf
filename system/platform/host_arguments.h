#pragma once
// A tool's command line as the host names files: in UTF-8, which std::filesystem takes for every
// name on both systems. Nothing here throws.
#include <string>
#include <vector>

namespace platform {

// The program's name and its arguments, as main() gets them in `argc` and `argv`, but in UTF-8.
// Windows hands main() its arguments in the ANSI code page, which cannot hold every file name;
// there they are taken from the command line itself.
std::vector<std::string> HostArguments(int argc, char** argv);

}  // namespace platform
