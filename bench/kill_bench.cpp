// An installation killed (SIGKILL) at 20 random moments, and what it leaves: 2,000 files of 4 KiB
// and 4 of 16 MiB copied by the real executable, half of the rounds over an earlier installation
// of other contents. After each kill every destination file must be absent, the new file whole,
// or the earlier file unchanged, and the uninstall that the uninstall entry names must leave
// nothing of the product: no file, no folder, no registry value, no entry. (Killed before the
// entry was written, the product is installed again first, as a user would.) Prints one row a
// round.
//
// A driver of the real executable, not a timed test: the moments are drawn from the time a whole
// installation takes on this machine.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "system/registry.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 20;
constexpr int kSmallFiles = 2000;
constexpr int kLargeFiles = 4;
const char kUninstallList[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

std::string WindowsPath(const fs::path& host) {
  std::string path = "Z:" + host.string();
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> PayloadNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kLargeFiles; ++i) names.push_back("large" + std::to_string(i) + ".bin");
  for (int i = 0; i < kSmallFiles; ++i) names.push_back("small" + std::to_string(i) + ".dat");
  return names;
}

// A payload folder of one version: each file's bytes name the version and the file.
void MakePayload(const fs::path& folder, char version) {
  fs::create_directories(folder);
  for (const std::string& name : PayloadNames()) {
    const size_t size = name[0] == 'l' ? 16u << 20 : 4096;
    std::string bytes(size, version);
    bytes.replace(0, name.size(), name);
    WriteText(folder / name, bytes);
  }
}

// The setup script of round `round`: every file into a folder of the round's own, a registry
// value, and an uninstall section that removes exactly what the install section makes.
std::string Script(int round) {
  const std::string product = "Kill Test " + std::to_string(round);
  std::string install = "createdir,$instdir$\r\n";
  std::string uninstall;
  for (const std::string& name : PayloadNames()) {
    install += "copyfile,$setupdir$" + name + ",$instdir$" + name + "\r\n";
    uninstall += "delfile,$instdir$" + name + "\r\n";
  }
  install += "regwrite,str,HKCU\\Software\\" + product + ",Path,$instdir$\r\n";
  uninstall += "regdel,HKCU\\Software\\" + product + ",\r\ndelfile,$instdir$uninst.dat\r\n" +
               "deldir,$instdir$\r\n";
  return "[general]\r\nversion=1\r\nname=" + product + "\r\ndefinstdir=C:\\Kill Test\\" +
         std::to_string(round) + "\\\r\nuninstaller=1\r\noverinstall=1\r\n\r\n[install]\r\n" +
         "1,1,0,0,Files,files,files_un\r\n\r\n[files]\r\n" + install + "\r\n[files_un]\r\n" +
         uninstall;
}

// Starts the executable headless with `arguments`; its process id.
pid_t Start(const fs::path& executable, const std::vector<std::string>& arguments) {
  std::fflush(nullptr);  // the child must not write our buffered lines again
  const pid_t child = fork();
  if (child == 0) {
    setenv("ORVANTA_UI", "headless", 1);
    freopen("/dev/null", "w", stdout);
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(executable.c_str(), argv.data());
    _exit(127);
  }
  return child;
}

int Wait(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// The copy of the executable in a payload folder: $setupdir$ is the executable's folder.
fs::path ExecutableIn(const fs::path& setup) { return setup / "orvanta"; }

int Install(const fs::path& setup) {
  return Wait(Start(ExecutableIn(setup), {"-install", WindowsPath(setup / "install.dat")}));
}

struct Census {
  int whole = 0;    // the new file
  int earlier = 0;  // the earlier installation's file, unchanged
  int absent = 0;
  int damaged = 0;  // anything else: a part, or a mix
  int strays = 0;   // entries in the folder that no line makes
};

Census Count(const fs::path& folder, const fs::path& fresh, const fs::path& old, bool overOld) {
  Census census;
  std::vector<std::string> names = PayloadNames();
  for (const std::string& name : names) {
    if (!fs::exists(folder / name)) {
      ++census.absent;
      continue;
    }
    const std::string bytes = FileText(folder / name);
    if (bytes == FileText(fresh / name))
      ++census.whole;
    else if (overOld && bytes == FileText(old / name))
      ++census.earlier;
    else
      ++census.damaged;
  }
  if (fs::exists(folder))
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name != "uninst.dat" && std::find(names.begin(), names.end(), name) == names.end())
        ++census.strays;
    }
  return census;
}

std::string TextValue(const std::string& key, const std::string& name) {
  return VariantToText(ReadRegistryValue(key, name, std::string(), vkString));
}

// The uninstall the entry names, run as the system's list of programs would run it: the log's
// path from its command line, the executable standing in for the uninstaller copy.
int UninstallThroughEntry(const fs::path& executable, const std::string& entryKey) {
  const std::string command = TextValue(entryKey, "UninstallString");
  const size_t open = command.find("-uninstall \"");
  if (open == std::string::npos) return -100;
  const size_t start = open + 12;
  const std::string log = command.substr(start, command.rfind('"') - start);
  return Wait(Start(executable, {"-uninstall", log}));
}

}  // namespace

int main() {
  const fs::path work = fs::temp_directory_path() / ("orvanta-kill-" + std::to_string(getpid()));
  const fs::path machine = work / "machine";
  setenv("ORVANTA_ROOT", machine.c_str(), 1);
  const fs::path executable = ORVANTA_EXECUTABLE;
  const fs::path setupOld = work / "old", setupNew = work / "new";
  MakePayload(setupOld, 'o');
  MakePayload(setupNew, 'n');
  for (const fs::path& setup : {setupOld, setupNew}) fs::copy_file(executable, ExecutableIn(setup));

  // The time of one whole installation, from which the kill moments are drawn.
  WriteText(setupNew / "install.dat", Script(kRounds));
  const auto start = std::chrono::steady_clock::now();
  if (Install(setupNew) != 0) std::printf("the whole installation did not end with 0\n");
  const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  UninstallThroughEntry(executable, std::string(kUninstallList) + "Kill Test " + std::to_string(kRounds));
  std::printf("a whole installation takes %.2f s\n\n", whole);

  std::mt19937 random(20261216);
  std::uniform_real_distribution<double> moment(0.0, whole);
  int failures = 0;
  std::printf("round over-old kill-at  new-whole earlier absent damaged strays entry uninstall-exit left  verdict\n");
  for (int round = 0; round < kRounds; ++round) {
    const bool overOld = round % 2 == 1;
    const std::string product = "Kill Test " + std::to_string(round);
    const fs::path folder = machine / "drive_c" / "Kill Test" / std::to_string(round);
    if (overOld) {
      WriteText(setupOld / "install.dat", Script(round));
      Install(setupOld);
    }
    WriteText(setupNew / "install.dat", Script(round));
    const double killAt = moment(random);
    const pid_t child = Start(ExecutableIn(setupNew), {"-install", WindowsPath(setupNew / "install.dat")});
    std::this_thread::sleep_for(std::chrono::duration<double>(killAt));
    kill(child, SIGKILL);
    Wait(child);

    const Census census = Count(folder, setupNew, setupOld, overOld);
    const std::string entryKey = kUninstallList + product;
    const bool entry = !TextValue(entryKey, "UninstallString").empty();
    // Without an entry the kill came before the first line: installed again, the product must
    // come and go cleanly all the same.
    if (!entry) Install(setupNew);
    const int uninstallExit = UninstallThroughEntry(executable, entryKey);
    size_t left = 0;
    if (fs::exists(folder)) left = std::distance(fs::directory_iterator(folder), {}) + 1;
    if (!TextValue("HKCU\\Software\\" + product, "Path").empty()) ++left;
    if (!TextValue(entryKey, "DisplayName").empty()) ++left;
    const bool ok = census.damaged == 0 && left == 0;
    failures += ok ? 0 : 1;
    std::printf("%5d %8s %6.2fs %9d %7d %6d %7d %6d %5s %14d %4zu  %s\n", round, overOld ? "yes" : "no",
                killAt, census.whole, census.earlier, census.absent, census.damaged, census.strays,
                entry ? "yes" : "no", uninstallExit, left, ok ? "ok" : "FAILED");
  }
  fs::remove_all(work);
  std::printf("\n%d of %d rounds left something behind or damaged a file\n", failures, kRounds);
  return failures == 0 ? 0 : 1;
}
