// What our posix layer promises beyond the Windows contract: a tree removal never follows a
// symbolic link out of the tree, a copy keeps a program runnable, and measuring a file that is no
// regular one never waits.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "system/file_operations.h"
#include "system/platform.h"
#include "system/posix/host_path.h"
#include "tests/support/temp_folder.h"

namespace {

mode_t ModeOf(const std::string& windowsPath) {
  struct stat info;
  EXPECT_EQ(stat(HostPathOf(windowsPath).c_str(), &info), 0) << windowsPath;
  return info.st_mode & 07777;
}

TEST(PosixFileOperations, TreeRemovalLeavesTheTargetsOfLinksAlone) {
  TempFolder temp;
  CreateFolderPath(temp.PathOf("outside"));
  CreateFolderPath(temp.PathOf("tree\\sub"));
  const std::string precious = temp.Write("outside\\precious.txt", "keep");
  SetFileAttributeFlags(precious, true, false, true, false);
  const mode_t folderMode = ModeOf(temp.PathOf("outside"));
  const std::string target = HostPathOf(temp.PathOf("outside"));
  ASSERT_EQ(symlink(target.c_str(), HostPathOf(temp.PathOf("tree\\link")).c_str()), 0);
  ASSERT_EQ(symlink(HostPathOf(precious).c_str(), HostPathOf(temp.PathOf("tree\\sub\\file")).c_str()),
            0);

  RemoveFolder(temp.PathOf("tree"), false);

  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("tree")));
  std::string contents;
  EXPECT_TRUE(platform::ReadFileContents(precious, contents));
  EXPECT_EQ(contents, "keep");
  EXPECT_EQ(ModeOf(precious) & 0222, 0u);
  EXPECT_EQ(ModeOf(temp.PathOf("outside")), folderMode);
  ForceDeleteFile(precious);
  RemoveFolder(temp.PathOf("outside"), true);
}

TEST(PosixFileOperations, CopyKeepsExecutePermissions) {
  TempFolder temp;
  const std::string program = temp.Write("tool", "#!/bin/sh\n");
  ASSERT_EQ(chmod(HostPathOf(program).c_str(), 0755), 0);
  CopyFileWithProgress(nullptr, program, temp.PathOf("copy"));
  EXPECT_EQ(ModeOf(temp.PathOf("copy")) & 0111, 0111u & ~umask(umask(0)));
  platform::RemoveFile(temp.PathOf("copy"));
}

TEST(PosixFileOperations, MeasuringANamedPipeGivesZeroAtOnce) {
  // Opening a pipe without a writer would wait for one forever.
  TempFolder temp;
  const std::string pipe = temp.PathOf("pipe");
  ASSERT_EQ(mkfifo(HostPathOf(pipe).c_str(), 0600), 0);
  EXPECT_EQ(FileSizeOf(pipe), 0);
  platform::RemoveFile(pipe);
}

}  // namespace
