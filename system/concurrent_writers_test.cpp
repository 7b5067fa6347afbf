// Processes that write one INI file, and count one shared file, at the same moment, on both
// backends: every key and every count of each must be there afterwards. The test program starts
// itself twice as the writers.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "system/ini_values.h"
#include "system/platform/files.h"
#include "system/platform/processes.h"
#include "system/registry.h"
#include "system/shared_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_registry_key.h"

namespace {

const char kWriterTest[] = "--gtest_filter=ConcurrentWriter.DISABLED_Writes";
const char kRunWriter[] = "--gtest_also_run_disabled_tests";
// Followed by the INI file, the writer's key prefix and the shared file to count.
const char kWriterMarker[] = "--orvanta-writer";
const char kSharedDlls[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
constexpr int kWrites = 300;

// Not a test: a writer's part, run only when started by the test below. Writes kWrites keys
// <prefix><i> into the INI file and counts the shared file as many times.
TEST(ConcurrentWriter, DISABLED_Writes) {
  const std::vector<std::string> argv = ::testing::internal::GetArgvs();
  for (size_t i = 0; i + 3 < argv.size(); ++i) {
    if (argv[i] != kWriterMarker) continue;
    for (int n = 0; n < kWrites; ++n) {
      WriteIniValue(argv[i + 1], "Keys", argv[i + 2] + std::to_string(n), n, vkInteger);
      AddSharedFile(argv[i + 3]);
    }
    return;
  }
  FAIL() << "no " << kWriterMarker;
}

TEST(ConcurrentWriters, LoseNoKeyAndNoCount) {
  TempFolder temp;
  TestRegistryKey unique;
  const std::string ini = temp.PathOf("shared.ini");
  const std::string shared = "C:\\Program Files\\Orvanta Test\\" + unique.Unique() + "\\x.dll";
  std::vector<std::thread> writers;
  for (const char* prefix : {"a", "b"})
    writers.emplace_back([&, prefix] {
      EXPECT_TRUE(platform::StartProgram(
          platform::ExecutablePath(),
          {kWriterTest, kRunWriter, kWriterMarker, ini, prefix, shared}, true));
    });
  for (std::thread& writer : writers) writer.join();
  for (const char* prefix : {"a", "b"})
    for (int n = 0; n < kWrites; ++n)
      ASSERT_EQ(ReadIniValue(ini, "Keys", prefix + std::to_string(n), -1, vkInteger), Variant(n))
          << prefix << n;
  EXPECT_EQ(ReadRegistryValue(kSharedDlls, shared, -1, vkInteger), Variant(2 * kWrites));
  DeleteRegistryEntry(kSharedDlls, shared);
}

}  // namespace
