// What our posix layer promises beyond the Windows contract: a tree removal never follows a
// symbolic link out of the tree, a removal never follows one off the machine, a copy keeps a program runnable, measuring a file that is no
// regular one never waits, and a file is measured exactly when it could be opened for reading.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "system/file_operations.h"
#include "system/platform/files.h"
#include "system/posix/host_path.h"
#include "system/posix/machine_layout.h"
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

// C:\...\link and C:\...\via lead to a folder on the host, outside the machine root;
// C:\...\inner to a folder on the machine.
TEST(PosixFileOperations, RemovalsFollowNoLinkOffTheMachine) {
  ASSERT_TRUE(EnsureMachineLayout());
  TempFolder outside;
  const std::string machine = "C:\\links-test-" + std::to_string(getpid()) + "\\";
  CreateFolderPath(machine + "data\\sub");
  CreateFolderPath(outside.PathOf("sub"));
  const std::string kept[] = {outside.Write("keep.txt", "x"), outside.Write("sub\\keep.txt", "x")};
  for (const char* link : {"link", "via"})
    ASSERT_EQ(symlink(HostPathOf(outside.Folder()).c_str(), HostPathOf(machine + link).c_str()), 0);
  ASSERT_EQ(symlink(HostPathOf(machine + "data").c_str(), HostPathOf(machine + "inner").c_str()),
            0);

  RemoveFolder(machine + "via\\sub", false);
  RemoveFolder(machine + "via\\sub\\", false);
  ForceDeleteFile(machine + "via\\keep.txt");
  RemoveFolder(machine + "link", false);  // the link goes, what it leads to stays
  RemoveFolder(machine + "inner\\sub", false);  // on the machine: resolved as Windows resolves it

  for (const std::string& file : kept) EXPECT_TRUE(platform::FileExists(file)) << file;
  EXPECT_FALSE(platform::DirectoryExists(machine + "link"));
  EXPECT_TRUE(platform::DirectoryExists(machine + "via"));
  EXPECT_FALSE(platform::DirectoryExists(machine + "data\\sub"));
  RemoveFolder(machine + "via", true);  // only this folder: the link goes
  EXPECT_FALSE(platform::DirectoryExists(machine + "via"));
  EXPECT_TRUE(platform::FileExists(kept[0]));
  RemoveFolder(machine, false);
  EXPECT_FALSE(platform::DirectoryExists(machine));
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

TEST(PosixFileOperations, MeasuresAFileJustWhenItCouldBeOpened) {
  // Whoever runs the test (root reads everything), the size and the open agree.
  TempFolder temp;
  const std::string file = temp.Write("file", "12345");
  const std::string host = HostPathOf(file);
  for (mode_t mode : {0644, 0400, 0200, 0044, 0000}) {
    ASSERT_EQ(chmod(host.c_str(), mode), 0);
    const int fd = open(host.c_str(), O_RDONLY);
    EXPECT_EQ(FileSizeOf(file), fd >= 0 ? 5 : 0) << std::oct << mode;
    if (fd >= 0) close(fd);
  }
  ASSERT_EQ(chmod(host.c_str(), 0644), 0);
}

}  // namespace
