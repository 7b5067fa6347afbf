#include <windows.h>

#include <shellapi.h>

#include "system/platform/host_arguments.h"
#include "system/win32/wide_text.h"

namespace platform {

// The command line split as the runtime split it for main(), but in UTF-16, without the loss.
std::vector<std::string> HostArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {""};  // out of memory: no arguments, which asks for usage
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace platform
