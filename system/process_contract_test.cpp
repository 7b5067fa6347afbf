// Starting programs, on both backends: the test program starts itself as the child, which writes
// the arguments it received into a file.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "system/platform/processes.h"
#include "tests/support/temp_folder.h"

namespace {

const char kChildTest[] = "--gtest_filter=ChildProgram.DISABLED_WritesItsArguments";
const char kRunChild[] = "--gtest_also_run_disabled_tests";
// Followed by the file the child writes; every argument after that is written.
const char kOutputMarker[] = "--orvanta-child-output";
// Followed by a file that the child waits for before it writes anything.
const char kReleaseMarker[] = "--orvanta-child-released-by";

// Long enough for a program to start on a loaded machine; reached only when a test fails.
constexpr auto kPatience = std::chrono::seconds(60);

// Waits until the file exists; false when it did not come within kPatience.
bool WaitForFile(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!platform::FileExists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Not a test: the child's part, run only when started by the tests below. It writes the output in
// one step, so that a parent waiting for the file never reads half of it.
TEST(ChildProgram, DISABLED_WritesItsArguments) {
  const std::vector<std::string> argv = ::testing::internal::GetArgvs();
  std::string output, written;
  for (size_t i = 0; i + 1 < argv.size(); ++i) {
    if (argv[i] == kReleaseMarker && !WaitForFile(argv[i + 1])) written = "(never released)";
    if (argv[i] != kOutputMarker) continue;
    output = argv[i + 1];
    for (size_t j = i + 2; j < argv.size(); ++j) written += "[" + argv[j] + "]";
    break;
  }
  ASSERT_FALSE(output.empty());
  ASSERT_TRUE(platform::WriteFileContents(output + ".part", written));
  ASSERT_TRUE(platform::MoveFileOver(output + ".part", output));
}

TEST(StartProgram, PassesEachArgumentWholeAndWaits) {
  TempFolder temp;
  const std::string output = temp.PathOf("child output.txt");
  const std::vector<std::string> arguments = {
      kChildTest,
      kRunChild,
      kOutputMarker,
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
}

TEST(StartProgram, AMissingFileFails) {
  TempFolder temp;
  EXPECT_FALSE(platform::StartProgram(temp.PathOf("missing.exe"), {}, true));
  EXPECT_FALSE(platform::StartProgram(temp.PathOf("missing"), {}, false));
}

// The child is held until ShellOpen has returned, so a ShellOpen that waited for it would leave
// it unreleased. It writes its output under a relative name, which lands in its working folder.
TEST(ShellOpen, StartsAProgramWithItsCommandLineInItsFolderAndReturnsAtOnce) {
  TempFolder temp;
  const std::string folder = temp.PathOf("work folder");
  ASSERT_TRUE(platform::CreateFolder(folder));
  const std::string release = temp.PathOf("release");
  const std::string parameters = std::string(kChildTest) + " " + kRunChild + " " + kReleaseMarker +
                                 " \"" + release + "\" " + kOutputMarker + " \"child output.txt\"" +
                                 R"( plain "two words" "say \"hi\"" "ends with \\" "" a\\b a\\\"b)";
  ASSERT_TRUE(platform::ShellOpen(platform::ExecutablePath(), parameters, folder));
  ASSERT_TRUE(platform::WriteFileContents(release, ""));
  const std::string output = folder + "\\child output.txt";
  ASSERT_TRUE(WaitForFile(output)) << "the program did not start, or not in its folder";
  std::string written;
  EXPECT_TRUE(platform::ReadFileContents(output, written));
  EXPECT_EQ(written, R"([plain][two words][say "hi"][ends with \][][a\\b][a\"b])");
}

TEST(ShellOpen, AMissingFileFails) {
  TempFolder temp;
  EXPECT_FALSE(platform::ShellOpen(temp.PathOf("missing.exe"), "", ""));
  EXPECT_FALSE(platform::ShellOpen(temp.PathOf("missing"), "", temp.Folder()));
}

}  // namespace
