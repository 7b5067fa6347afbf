// Our registry store beyond what the Windows registry promises: first-use layout and values,
// damaged and foreign files, a store another program holds, a writer killed mid-burst, and two
// writers at once.
#include "system/posix/registry_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "system/platform/machine_folders.h"
#include "system/platform/registry_keys.h"
#include "system/posix/machine_layout.h"
#include "system/registry.h"

extern char** environ;

namespace {

const char kBurstKey[] = "HKCU\\Software\\Burst\\Writes";

// Not a test: the writer child's part, started by the tests below. ORVANTA_WRITER says what to
// write: "burst" writes n_<i> = i until killed and reports each i on descriptor 3 once its write
// has returned; "<prefix>:<count>" writes <prefix>_<i> = i for i below count.
TEST(RegistryWriterChild, DISABLED_Writes) {
  const char* mode = getenv("ORVANTA_WRITER");
  ASSERT_NE(mode, nullptr);
  std::string text = mode;
  if (text == "burst") {
    for (int32_t i = 0;; ++i) {
      WriteRegistryValue(kBurstKey, "n_" + std::to_string(i), i, vkInteger);
      std::string ack = std::to_string(i) + "\n";
      if (write(3, ack.data(), ack.size()) != static_cast<ssize_t>(ack.size())) return;
    }
  }
  size_t colon = text.find(':');
  int count = std::stoi(text.substr(colon + 1));
  for (int32_t i = 0; i < count; ++i)
    WriteRegistryValue(kBurstKey, text.substr(0, colon) + "_" + std::to_string(i), i, vkInteger);
}

class FreshMachineRoot : public ::testing::Test {
 public:
  // A fresh host folder for a machine root, removed when the test ends.
  std::string MakeRoot() {
    char pattern[] = "/tmp/orvanta-registry-XXXXXX";
    roots_.push_back(mkdtemp(pattern));
    return roots_.back();
  }

 protected:
  void SetUp() override {
    root_ = MakeRoot();
    const char* old = getenv("ORVANTA_ROOT");
    hadRoot_ = old != nullptr;
    saved_ = old ? old : "";
    setenv("ORVANTA_ROOT", root_.c_str(), 1);
  }
  void TearDown() override {
    if (hadRoot_) setenv("ORVANTA_ROOT", saved_.c_str(), 1); else unsetenv("ORVANTA_ROOT");
    for (const std::string& root : roots_)
      EXPECT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0);
  }

  // Starts this test program as a writer child with ORVANTA_WRITER=mode, its descriptor 3 being
  // `ackFd` when that is not -1.
  pid_t StartWriter(const std::string& mode, int ackFd = -1) {
    setenv("ORVANTA_WRITER", mode.c_str(), 1);
    char exe[4096];
    ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    exe[length > 0 ? length : 0] = '\0';
    std::string filter = "--gtest_filter=RegistryWriterChild.DISABLED_Writes";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {exe, &filter[0], &disabled[0], nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (ackFd != -1) posix_spawn_file_actions_adddup2(&actions, ackFd, 3);
    int quiet = open("/dev/null", O_WRONLY);
    posix_spawn_file_actions_adddup2(&actions, quiet, 1);
    pid_t child = -1;
    EXPECT_EQ(posix_spawn(&child, exe, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(quiet);
    unsetenv("ORVANTA_WRITER");
    return child;
  }

  std::string Store() const { return root_ + "/registry.db"; }

  std::string root_;
  std::vector<std::string> roots_;
  std::string saved_;
  bool hadRoot_ = false;
};

std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

bool HostFolderExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

const char kCurrentVersion[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const char kNtCurrentVersion[] = "HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

std::string MachineText(const char* name, const char* key = kCurrentVersion) {
  return std::get<std::string>(ReadRegistryValue(key, name, "absent", vkString));
}

TEST_F(FreshMachineRoot, FirstUseLaysOutTheMachineOnce) {
  EXPECT_EQ(MachineText("ProgramFilesDir"), "C:\\Program Files");
  EXPECT_EQ(MachineText("RegisteredOwner"), LoginName());
  EXPECT_EQ(MachineText("RegisteredOrganization"), "absent");
  // Where NT-based Windows keeps them.
  EXPECT_EQ(MachineText("RegisteredOwner", kNtCurrentVersion), LoginName());
  EXPECT_EQ(MachineText("RegisteredOrganization", kNtCurrentVersion), "");
  const std::string user = root_ + "/drive_c/users/" + LoginName();
  for (const std::string& folder :
       {root_ + "/drive_c/windows/system32", root_ + "/drive_c/Program Files", user + "/Desktop",
        user + "/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Startup",
        user + "/AppData/Roaming/Microsoft/Windows/SendTo"})
    EXPECT_TRUE(HostFolderExists(folder)) << folder;
  EXPECT_EQ(platform::ShellFolderPath(platform::ShellFolder::Desktop),
            "C:\\users\\" + LoginName() + "\\Desktop");

  // What the machine's owner changed stays changed when the machine is used again.
  WriteRegistryValue(kCurrentVersion, "RegisteredOwner", std::string("Changed"), vkString);
  DeleteRegistryEntry(kCurrentVersion, "ProgramFilesDir");
  std::ofstream(user + "/Desktop/note.txt") << "kept";
  setenv("ORVANTA_ROOT", MakeRoot().c_str(), 1);
  EXPECT_EQ(MachineText("RegisteredOwner"), LoginName());
  setenv("ORVANTA_ROOT", root_.c_str(), 1);
  EXPECT_EQ(platform::SystemFolder(), "C:\\windows\\system32");
  EXPECT_EQ(MachineText("RegisteredOwner"), "Changed");
  EXPECT_EQ(MachineText("ProgramFilesDir"), "absent");
  EXPECT_EQ(ReadHostFile(user + "/Desktop/note.txt"), "kept");
}

// The bytes of a real store of ours holding some hundred kilobytes, everything checkpointed
// into the file itself.
std::string FilledStore(FreshMachineRoot& test, const std::string& root) {
  setenv("ORVANTA_ROOT", root.c_str(), 1);
  for (int i = 0; i < 400; ++i)
    WriteRegistryValue("HKCU\\Software\\Fill\\" + std::to_string(i % 20), "v" + std::to_string(i),
                       std::string(200, 'x'), vkString);
  // Using another root closes this store, which moves its journal into the file.
  setenv("ORVANTA_ROOT", test.MakeRoot().c_str(), 1);
  ReadRegistryValue("HKCU\\x", "v", int32_t{0}, vkInteger);
  return ReadHostFile(root + "/registry.db");
}

std::string ForeignDatabase(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES('mine');", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
  return ReadHostFile(path);
}

TEST_F(FreshMachineRoot, DamagedOrForeignStoreIsReportedOnceAndLeftAlone) {
  const std::string ours = FilledStore(*this, MakeRoot());
  ASSERT_GT(ours.size(), 65536u);
  std::string garbled = ours;
  for (size_t i = 8192; i < 12288; ++i) garbled[i] = static_cast<char>(i * 7);
  const std::string foreignPath = MakeRoot() + "/other.db";
  const struct {
    const char* what;
    std::string contents;
  } cases[] = {
      {"text", std::string(3000, 'x')},
      {"foreign database", ForeignDatabase(foreignPath)},
      {"cut short", ours.substr(0, ours.size() / 2)},
      {"garbled page", garbled},
  };
  for (const auto& c : cases) {
    const std::string root = MakeRoot();
    setenv("ORVANTA_ROOT", root.c_str(), 1);
    std::ofstream(root + "/registry.db", std::ios::binary) << c.contents;
    ::testing::internal::CaptureStderr();
    WriteRegistryValue("HKCU\\Software\\Demo", "v", int32_t{1}, vkInteger);
    EXPECT_EQ(ReadRegistryValue("HKCU\\Software\\Demo", "v", int32_t{-1}, vkInteger),
              Variant(int32_t{-1}))
        << c.what;
    DeleteRegistryEntry("HKCU\\Software", "");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("registry store " + root + "/registry.db"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << c.what << ": " << said;
    EXPECT_EQ(ReadHostFile(root + "/registry.db"), c.contents) << c.what;
  }
}

// Makes the file one that nobody may write, the administrator included: read-only, and immutable
// where the file system lets us (as root, permissions alone would not stop a write). False when
// it stays writable.
bool MakeUnwritable(const std::string& path) {
  if (chmod(path.c_str(), 0444) != 0) return false;
  if (geteuid() != 0) return true;
  const int file = open(path.c_str(), O_RDONLY);
  int flags = 0;
  const bool immutable = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0 &&
                         (flags |= FS_IMMUTABLE_FL, ioctl(file, FS_IOC_SETFLAGS, &flags) == 0);
  if (file >= 0) close(file);
  return immutable;
}

void MakeWritable(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY);
  int flags = 0;
  if (file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL)) {
    flags &= ~FS_IMMUTABLE_FL;
    ioctl(file, FS_IOC_SETFLAGS, &flags);
  }
  if (file >= 0) close(file);
  chmod(path.c_str(), 0644);
}

// A store that cannot be written (a user who may not, a locked file) ends a run before anything
// is installed, rather than failing every write the run makes.
TEST_F(FreshMachineRoot, AStoreThatCannotBeWrittenIsSaidBeforeAnything) {
  EXPECT_EQ(MachineText("ProgramFilesDir"), "C:\\Program Files");  // lays the machine out
  const std::string root = MakeRoot();
  ASSERT_EQ(std::system(("cp '" + Store() + "' '" + root + "/registry.db'").c_str()), 0);
  const std::string store = root + "/registry.db";
  if (!MakeUnwritable(store)) {
    MakeWritable(store);
    GTEST_SKIP() << "the file system cannot make " << store << " unwritable";
  }
  setenv("ORVANTA_ROOT", root.c_str(), 1);
  EXPECT_EQ(platform::RegistryUnusableReason(),
            "the registry store " + store + " cannot be written (it is read-only)");
  EXPECT_EQ(MachineText("ProgramFilesDir"), "C:\\Program Files");  // reading still works
  MakeWritable(store);
}

// Another program's connection to the store of `root`, holding it by `sql` until it goes.
class StoreHolder {
 public:
  StoreHolder(const std::string& root, const char* sql) {
    sqlite3_open((root + "/registry.db").c_str(), &db_);
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  ~StoreHolder() { sqlite3_close(db_); }
  void Release() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};

// A store that another program writes in is waited for, and the wait is said; here it is let go
// while the check waits.
TEST_F(FreshMachineRoot, AStoreHeldForAWhileIsWaitedForAndSaidSo) {
  EXPECT_EQ(platform::RegistryUnusableReason(), "");
  StoreHolder holder(root_, "BEGIN IMMEDIATE");
  std::thread letGo([&holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    holder.Release();
  });
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(platform::RegistryUnusableReason(), "");
  const std::string said = ::testing::internal::GetCapturedStderr();
  letGo.join();
  EXPECT_EQ(said, "orvanta: the registry store " + Store() +
                      " is in use by another program; waiting up to 10 s for it.\n");
}

// A store that another program holds whole all the while (its file locked even against readers)
// ends an installation before anything is installed, with an error that names the cause. Read as
// missing, the Programs folder would have put the product beside the current folder.
TEST_F(FreshMachineRoot, AStoreHeldAllTheWhileEndsTheRunFirst) {
  const std::string work = MakeRoot();
  std::ofstream(work + "/setup.dat", std::ios::binary)
      << "[general]\r\nversion=1\r\nname=Held\r\ndefinstdir=$programs$App\r\n\r\n"
         "[install]\r\n0,1,0,0,Files,files,unfiles\r\n\r\n[files]\r\n"
         "regwrite,str,HKCU\\Software\\Held,Value,written\r\n";
  ReadRegistryValue(kCurrentVersion, "ProgramFilesDir", "", vkString);  // makes the store
  // Using another root closes this process's connection, which would keep the holder out.
  setenv("ORVANTA_ROOT", MakeRoot().c_str(), 1);
  ReadRegistryValue(kCurrentVersion, "ProgramFilesDir", "", vkString);
  setenv("ORVANTA_ROOT", root_.c_str(), 1);
  {
    StoreHolder holder(root_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
    const std::string command = "cd '" + work + "' && " + ORVANTA_EXECUTABLE +
                                " -install setup.dat -silent >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  }
  const std::string cause =
      "the registry store " + Store() + " is in use by another program (database is locked)";
  EXPECT_EQ(ReadHostFile(work + "/out.txt"),
            "script\tsetup.dat\nmessage\terror\tError\tThe registry cannot be used: " + cause +
                ".\tok\nexit\t1\n");
  EXPECT_NE(ReadHostFile(work + "/err.txt").find("waiting up to 10 s"), std::string::npos);
  EXPECT_FALSE(HostFolderExists(work + "/App"));
  EXPECT_FALSE(HostFolderExists(root_ + "/drive_c/Program Files/App"));
  EXPECT_EQ(ReadRegistryValue("HKCU\\Software\\Held", "Value", "none", vkString),
            Variant(std::string("none")));
  EXPECT_EQ(platform::RegistryUnusableReason(), "");
}

TEST_F(FreshMachineRoot, KilledWriterLosesNothingThatReturned) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = StartWriter("burst", pipeFds[1]);
  close(pipeFds[1]);
  FILE* acks = fdopen(pipeFds[0], "r");
  int last = -1, seen;
  while (last < 300 && fscanf(acks, "%d", &seen) == 1) last = seen;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  while (fscanf(acks, "%d", &seen) == 1) last = seen;
  fclose(acks);
  ASSERT_GE(last, 300);
  for (int32_t i = 0; i <= last; ++i)
    ASSERT_EQ(ReadRegistryValue(kBurstKey, "n_" + std::to_string(i), int32_t{-1}, vkInteger),
              Variant(i))
        << i;
}

TEST_F(FreshMachineRoot, TwoWritersAtOnceLoseNothing) {
  const int kWrites = 300;
  pid_t first = StartWriter("a:" + std::to_string(kWrites));
  pid_t second = StartWriter("b:" + std::to_string(kWrites));
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(waitpid(second, &status, 0), second);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const char* prefix : {"a", "b"})
    for (int32_t i = 0; i < kWrites; ++i)
      EXPECT_EQ(ReadRegistryValue(kBurstKey, prefix + ("_" + std::to_string(i)), int32_t{-1},
                                  vkInteger),
                Variant(i))
          << prefix << i;
}

}  // namespace
