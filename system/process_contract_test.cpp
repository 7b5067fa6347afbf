// Starting programs, on both backends: the test program starts itself as the child, which writes
// the arguments it received into a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/platform.h"
#include "system/platform_process.h"
#include "tests/support/temp_folder.h"

namespace {

const char kChildMarker[] = "--orvanta-child-output";

// Not a test: the child's part, run only when started by the test below.
TEST(ChildProgram, DISABLED_WritesItsArguments) {
  const std::vector<std::string> argv = ::testing::internal::GetArgvs();
  std::string output, written;
  for (size_t i = 0; i + 1 < argv.size(); ++i) {
    if (argv[i] != kChildMarker) continue;
    output = argv[i + 1];
    for (size_t j = i + 2; j < argv.size(); ++j) written += "[" + argv[j] + "]";
  }
  ASSERT_FALSE(output.empty());
  ASSERT_TRUE(platform::WriteFileContents(output, written));
}

TEST(StartProgram, PassesEachArgumentWholeAndWaits) {
  TempFolder temp;
  const std::string output = temp.PathOf("child output.txt");
  const std::vector<std::string> arguments = {
      "--gtest_filter=ChildProgram.DISABLED_WritesItsArguments",
      "--gtest_also_run_disabled_tests",
      kChildMarker,
      output,
      "C:\\Program Files\\My App\\server.dll",
      "say \"hi\"",
      "ends with \\",
      "",
  };
  ASSERT_TRUE(platform::StartProgram(platform::ExecutablePath(), arguments, true));
  std::string written;
  EXPECT_TRUE(platform::ReadFileContents(output, written));
  EXPECT_EQ(written, "[C:\\Program Files\\My App\\server.dll][say \"hi\"][ends with \\][]");
  platform::RemoveFile(output);
}

TEST(StartProgram, AMissingFileFails) {
  TempFolder temp;
  EXPECT_FALSE(platform::StartProgram(temp.PathOf("missing.exe"), {}, true));
  EXPECT_FALSE(platform::StartProgram(temp.PathOf("missing"), {}, false));
}

}  // namespace
