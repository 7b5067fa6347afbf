// Cuts an arbitrary command line into arguments as Windows start-up code does, then puts them back
// together quoted as Windows programs quote them: the line so made must cut into the same
// arguments again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "system/posix/windows_arguments.h"

namespace {

// In quotes, with every run of backslashes before a quote (the closing one included) doubled and
// each quote inside escaped.
std::string Quoted(const std::string& argument) {
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
    } else {
      if (c == '"') quoted.append(backslashes + 1, '\\');
      backslashes = 0;
    }
    quoted.push_back(c);
  }
  quoted.append(backslashes, '\\');
  return quoted + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> arguments = SplitWindowsArguments(line);
  std::string rejoined;
  for (const std::string& argument : arguments) rejoined += Quoted(argument) + " ";
  if (SplitWindowsArguments(rejoined) != arguments) __builtin_trap();
  return 0;
}
