#include "tests/e2e/packing.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "system/platform/files.h"
#include "tests/support/shell_command.h"
#include "tests/support/temp_folder.h"

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::string CommandPathOf(const std::string& windowsPath) {
  if (!ORVANTA_POSIX_SHELL) return windowsPath;
  return ReplaceAll(windowsPath.substr(2), "\\", "/");
}

int RunCommand(const std::string& command) {
  // The Windows command interpreter takes away the first and the last quote of a command that
  // starts with one: a pair around the whole keeps the command's own.
  const std::string line = ORVANTA_POSIX_SHELL ? command : "\"" + command + "\"";
  const int status = RunShellCommand(line);
  return status >= 256 ? status >> 8 : status;
}

bool PackSetup(const std::string& folder, const std::string& executable) {
  TempFolder scratch;
  const std::string output = scratch.PathOf("pack.out");
  // A folder's trailing backslash would escape the closing quote.
  std::string input = CommandPathOf(folder);
  while (input.size() > 1 && (input.back() == '\\' || input.back() == '/')) input.pop_back();
  const std::string command = "\"" + std::string(ORVANTA_PACK_EXECUTABLE) + "\" --force -o \"" +
                              CommandPathOf(executable) + "\" \"" + input + "\" >\"" +
                              CommandPathOf(output) + "\" 2>&1";
  const int code = RunCommand(command);
  std::string said;
  platform::ReadFileContents(output, said);
  EXPECT_EQ(code, 0) << command << "\n" << said;
  const bool packed = code == 0 && platform::FileExists(executable);
  EXPECT_TRUE(packed) << command << "\n" << said;
  return packed;
}

std::string ExecutableName() {
  const std::string path = ORVANTA_EXECUTABLE;
  return path.substr(path.find_last_of("/\\") + 1);
}
