#include "system/posix/host_path.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// Points the machine root at a fresh host folder for one test.
class MachineRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/orvanta-root-XXXXXX";
    root_ = mkdtemp(pattern);
    const char* old = getenv("ORVANTA_ROOT");
    saved_ = old ? old : "";
    hadRoot_ = old != nullptr;
    setenv("ORVANTA_ROOT", root_.c_str(), 1);
  }
  void TearDown() override {
    if (hadRoot_) setenv("ORVANTA_ROOT", saved_.c_str(), 1); else unsetenv("ORVANTA_ROOT");
    std::string command = "rm -rf '" + root_ + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
  void MakeDir(const std::string& relative) { mkdir((root_ + "/" + relative).c_str(), 0777); }

  std::string root_, saved_;
  bool hadRoot_ = false;
};

TEST_F(MachineRootTest, MapsDrivesAndHostPaths) {
  struct Case {
    const char* windows;
    std::string host;
  };
  const Case cases[] = {
      {"C:\\Program Files\\Demo\\a.txt", root_ + "/drive_c/Program Files/Demo/a.txt"},
      {"c:/windows", root_ + "/drive_c/windows"},
      {"D:\\", root_ + "/drive_d"},
      {"Z:\\home\\ann\\demo\\", "/home/ann/demo/"},  // a folder path stays one
      {"C:\\a\\.\\", root_ + "/drive_c/a/"},
      {"z:\\", "/"},
      {"\\etc\\hosts", "/etc/hosts"},
      {"C:\\a\\.\\b\\..\\c", root_ + "/drive_c/a/c"},
      {"C:\\..\\..\\etc\\passwd", root_ + "/drive_c/etc/passwd"},  // never above the drive
      {"Z:\\..\\tmp", "/tmp"},
      {"sub\\file.txt", "sub/file.txt"},
      {"..\\up.txt", "../up.txt"},
      {"\\\\server\\share\\x", ""},
      {"", ""},  // no file at all, as on Windows; "." is the current folder
      {".", "."},
      {"caf\xC3\xA9 \xE4\xB8\xAD.txt", "caf\xC3\xA9 \xE4\xB8\xAD.txt"},  // names are UTF-8 both sides
      {"C:\\notes. \\todo..", root_ + "/drive_c/notes/todo"},  // trailing dots and blanks go
      {"C:\\a\\...\\b", root_ + "/drive_c/a/b"},
      {"C:\\a\\q?m\\..\\b", root_ + "/drive_c/a/b"},  // folded before it is judged
  };
  for (const Case& c : cases) EXPECT_EQ(HostPathOf(c.windows), c.host) << c.windows;
  // A deep path, folded back and forth across the count of components that most paths stay within.
  std::string deep = "Z:";
  std::string deepHost;
  for (int i = 0; i < 20; ++i) deep += "\\d" + std::to_string(i);
  for (int i = 0; i < 18; ++i) deepHost += "/d" + std::to_string(i);
  EXPECT_EQ(HostPathOf(deep + "\\..\\..\\..\\..\\..\\d15\\d16\\d17"), deepHost);
}

TEST_F(MachineRootTest, ResolvesExistingComponentsWithoutRegardToCase) {
  MakeDir("drive_c");
  MakeDir("drive_c/Program Files");
  MakeDir("drive_c/Program Files/Demo");
  std::FILE* file = std::fopen((root_ + "/drive_c/Program Files/Demo/Demo.exe").c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  EXPECT_EQ(HostPathOf("C:\\PROGRAM FILES\\demo\\demo.EXE"),
            root_ + "/drive_c/Program Files/Demo/Demo.exe");
  // Components past the first missing one are kept as written.
  EXPECT_EQ(HostPathOf("c:\\program files\\NEW\\Sub"), root_ + "/drive_c/Program Files/NEW/Sub");
}

// The shortcuts past HostPathOf (the path as written first, one lookup in the folder's index)
// must land where HostPathOf does.
TEST_F(MachineRootTest, OpensCreatesAndLocatesWhereTheResolvedPathIs) {
  MakeDir("drive_c");
  MakeDir("drive_c/Dir");
  const std::string file = root_ + "/drive_c/Dir/File.txt";
  std::FILE* made = std::fopen(file.c_str(), "w");
  ASSERT_NE(made, nullptr);
  std::fclose(made);

  const int opened = OpenHostFile("C:\\DIR\\file.TXT", O_RDONLY);
  EXPECT_GE(opened, 0);
  close(opened);
  EXPECT_LT(OpenHostFile("C:\\Dir\\missing.txt", O_RDONLY), 0);
  // A name taken in other letter case is taken, in a folder written as it is or otherwise.
  for (const char* taken : {"C:\\Dir\\FILE.txt", "C:\\DIR\\file.txt", "C:\\Dir\\File.txt"}) {
    EXPECT_LT(CreateHostFile(taken, O_WRONLY, 0644), 0) << taken;
    EXPECT_EQ(errno, EEXIST) << taken;
  }
  const int created = CreateHostFile("C:\\DIR\\New.txt", O_WRONLY, 0644);
  EXPECT_GE(created, 0);
  close(created);

  const HostEntry found = LocateHostPath("c:\\dir\\NEW.TXT");
  EXPECT_TRUE(found.exists);
  EXPECT_EQ(found.path, root_ + "/drive_c/Dir/New.txt");
  EXPECT_TRUE(S_ISREG(found.status.st_mode));
  const HostEntry missing = LocateHostPath("c:\\dir\\gone.txt");
  EXPECT_FALSE(missing.exists);
  EXPECT_EQ(missing.path, root_ + "/drive_c/Dir/gone.txt");
}

TEST_F(MachineRootTest, NamesWindowsGivesNoFileHaveNoHostPlace) {
  for (const char* path : {"C:\\T\\q?m", "C:\\T\\a*\\b", "C:\\T\\c\ncreatedir", "Z:\\tmp\\x|y",
                           // A colon inside a name: Wine creates such a name, Windows takes it
                           // for a stream of a file and refuses it for a folder. We follow Windows.
                           "C:\\T\\q:m",
                           // Devices: the ports, which the contract tests leave out.
                           "C:\\T\\COM1", "C:\\T\\lpt9.log", "C:\\T\\AUX", "C:\\T\\prn.txt"}) {
    EXPECT_EQ(HostPathOf(path), "") << path;
    EXPECT_LT(OpenHostFile(path, O_RDONLY), 0) << path;
    EXPECT_LT(CreateHostFile(path, O_WRONLY, 0644), 0) << path;
  }
}

TEST_F(MachineRootTest, DevicesAreReservedLastNamesInFoldersThatExist) {
  MakeDir("drive_c");
  MakeDir("drive_c/T");
  const struct {
    const char* path;
    WindowsDevice device;
  } cases[] = {
      {"C:\\T\\NUL", WindowsDevice::Null},
      {"nul.tar.gz", WindowsDevice::Null},
      {"C:\\T\\Nul  :", WindowsDevice::Null},
      {"C:\\T\\nul\\", WindowsDevice::None},  // a folder path
      {"C:\\NUL\\x.txt", WindowsDevice::None},
      {"C:\\T\\nullx", WindowsDevice::None},
      {"C:\\T\\x.nul", WindowsDevice::None},
      {"C:\\T\\CON", WindowsDevice::Other},
      {"C:\\T\\conout$", WindowsDevice::Other},
      {"C:\\T\\Com1", WindowsDevice::Other},
      {"C:\\T\\LPT9", WindowsDevice::Other},
      {"C:\\T\\COM0", WindowsDevice::None},
      {"C:\\T\\COM10", WindowsDevice::None},
      {"C:\\T\\CLOCK$", WindowsDevice::None},
      {"C:\\t\\nul", WindowsDevice::Null},  // the folder in other letter case
      {"C:\\Missing\\NUL", WindowsDevice::None},
      // The last name as the path folds it, not as it is written.
      {"C:\\T\\aux. . ", WindowsDevice::Other},
      {"C:\\T\\x\\..\\con", WindowsDevice::Other},
      {"C:\\T\\con\\..", WindowsDevice::None},
      {"C:/T/nul", WindowsDevice::Null},
      {"C:nul", WindowsDevice::Null},
  };
  for (const auto& c : cases) EXPECT_EQ(DeviceNamed(c.path), c.device) << c.path;
}

TEST_F(MachineRootTest, MapsHostPathsBack) {
  EXPECT_EQ(WindowsPathOf(root_ + "/drive_c/windows/system32"), "C:\\windows\\system32");
  EXPECT_EQ(WindowsPathOf(root_ + "/drive_c"), "C:\\");
  std::string rootAsWindows = "Z:" + root_;
  for (char& c : rootAsWindows)
    if (c == '/') c = '\\';
  EXPECT_EQ(WindowsPathOf(root_ + "/drive_cx/a"), rootAsWindows + "\\drive_cx\\a");
  EXPECT_EQ(WindowsPathOf("/home/ann/caf\xC3\xA9"), "Z:\\home\\ann\\caf\xC3\xA9");
  EXPECT_EQ(WindowsPathOf("/"), "Z:\\");
}

// A confined drive Z: keeps every path inside its folder: the drive's own paths, paths from "\",
// and relative paths however many ".." they climb; the folder's own host paths map back to Z:.
TEST_F(MachineRootTest, ConfinedHostDriveKeepsEveryPathInsideItsFolder) {
  const std::string host = root_ + "/host";
  MakeDir("host");
  MakeDir("host/work");
  char previous[4096];
  ASSERT_TRUE(getcwd(previous, sizeof previous));
  ASSERT_EQ(chdir((host + "/work").c_str()), 0);
  ConfineHostDrive(host);
  struct Case {
    const char* windows;
    std::string host;
  };
  const Case cases[] = {
      {"Z:\\etc\\passwd", host + "/etc/passwd"},
      {"\\etc\\hosts", host + "/etc/hosts"},
      {"..\\..\\..\\..\\etc\\shadow", host + "/etc/shadow"},
      {"notes.txt", host + "/work/notes.txt"},
      {"C:\\a", root_ + "/drive_c/a"},
  };
  for (const Case& c : cases) EXPECT_EQ(HostPathOf(c.windows), c.host) << c.windows;
  EXPECT_EQ(WindowsPathOf(host + "/work"), "Z:\\work");
  EXPECT_EQ(WindowsPathOf(host), "Z:\\");
  ConfineHostDrive("/");
  EXPECT_EQ(chdir(previous), 0);
}

}  // namespace
