#include "tests/e2e/packing.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/codepage.h"
#include "system/platform.h"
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
  return Utf8FromAnsi(ReplaceAll(windowsPath.substr(2), "\\", "/"));
}

int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return status >= 256 ? status >> 8 : status;
}

namespace {

// The host's name of a Windows path, as the packer (a Linux program also under Wine, which starts
// it as one) takes it: on posix the path behind drive Z:, under Wine what Wine's own tool says.
std::string HostPathOf(const std::string& windowsPath) {
  if (ORVANTA_POSIX_SHELL) return CommandPathOf(windowsPath);
  TempFolder scratch;
  const std::string output = scratch.PathOf("winepath.out");
  RunCommand("winepath -u \"" + windowsPath + "\" >\"" + output + "\"");
  std::string path;
  platform::ReadFileContents(output, path);
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  return path;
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
  return code == 0;
}

std::string ExecutableName() {
  const std::string path = ORVANTA_EXECUTABLE;
  return path.substr(path.find_last_of("/\\") + 1);
}
