#include "tests/e2e/packing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "system/platform.h"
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

namespace {

// The host's name of a Windows path, as the packer (a Linux program also under Wine, which starts
// it as one) takes it: on posix the path behind drive Z:, under Wine what Wine's own tool says.
std::string HostPathOf(const std::string& windowsPath) {
  if (ORVANTA_POSIX_SHELL) return CommandPathOf(windowsPath);
  TempFolder scratch;
  const std::string output = scratch.PathOf("winepath.out");
  // A folder's trailing backslash would escape the closing quote.
  std::string path = windowsPath;
  if (!path.empty() && path.back() == '\\') path.pop_back();
  RunCommand("winepath -u \"" + path + "\" >\"" + output + "\"");
  platform::ReadFileContents(output, path);
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  // Drive C: of the prefix by its own folder, not through the link whose name holds a colon, which
  // the packer's script check cannot take as a file name.
  return ReplaceAll(path, "/dosdevices/c:/", "/drive_c/");
}

// Under Wine the packer runs as a Linux program, whose end the command interpreter does not wait
// for; the packed file takes its name only when it is complete, so that is what is waited for.
bool AppearsInTime(const std::string& file) {
  if (ORVANTA_POSIX_SHELL) return platform::FileExists(file);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  while (!platform::FileExists(file)) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

}  // namespace

bool PackSetup(const std::string& folder, const std::string& executable) {
  TempFolder scratch;
  const std::string output = scratch.PathOf("pack.out");
  const std::string stub = ORVANTA_PACK_STUB;
  const std::string command = "\"" + std::string(ORVANTA_PACK_EXECUTABLE) + "\" --force " +
                              (stub.empty() ? "" : "--stub \"" + stub + "\" ") + "-o \"" +
                              HostPathOf(executable) +
                              "\" \"" + HostPathOf(folder) + "\" >\"" + CommandPathOf(output) +
                              "\" 2>&1";
  const int code = RunCommand(command);
  std::string said;
  platform::ReadFileContents(output, said);
  EXPECT_EQ(code, 0) << command << "\n" << said;
  const bool packed = code == 0 && AppearsInTime(executable);
  EXPECT_TRUE(packed) << command << "\n" << said;
  return packed;
}

std::string ExecutableName() {
  const std::string path = ORVANTA_EXECUTABLE;
  return path.substr(path.find_last_of("/\\") + 1);
}
