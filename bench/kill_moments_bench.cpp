// Runs killed (SIGKILL) at exact moments, and what they leave: a preloaded shim (kill_shim.c)
// kills the real executable right before or right after the Nth unlink, rename, link or write of a
// path, for every N that a whole run reaches. Three stories, each over every moment:
//
//   entry     a fresh installation killed at each write of the registry store: the product is never
//             listed without the command that removes it, and removing it leaves nothing;
//   log       an uninstall killed at each change of its own log: running the entry again removes
//             the product (never the usage text), and nothing is left;
//   shared    the first of two products that share a file, uninstalled and killed at each write of
//             the registry store, then uninstalled again: the second product's file stays, with
//             its use still counted, until its own uninstall removes it.
//
// Prints one row a story with the moments tried, those that left something wrong and those that
// left a harmless stray, and the first few such moments in words. A driver of the real executable, not a timed test.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "system/in_progress_name.h"
#include "system/registry.h"

namespace fs = std::filesystem;

namespace {

const char kUninstallList[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const char kSharedDlls[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

std::string WindowsPath(const fs::path& host) {
  std::string path = "Z:" + host.string();
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string TextValue(const std::string& key, const std::string& name) {
  return VariantToText(ReadRegistryValue(key, name, std::string(), vkString));
}

int NumberValue(const std::string& key, const std::string& name) {
  int32_t number = -1;
  VariantToInt(ReadRegistryValue(key, name, int32_t{-1}, vkInteger), number);
  return number;
}

// Where a kill falls: the watched path's text, the call's number, and before or after it.
struct Moment {
  std::string path;
  long at = 0;  // 0: no kill, the calls are only counted
  bool after = false;
};

// Starts the executable headless with `arguments` under the shim, waits for it; its exit code, or
// minus the signal that ended it. `count` receives the watched calls of a run without a kill.
int Run(const fs::path& executable, const std::vector<std::string>& arguments,
        const Moment& moment, long* count = nullptr) {
  const fs::path countFile = fs::temp_directory_path() / ("orvanta-moment-count-" + std::to_string(getpid()));
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    setenv("ORVANTA_UI", "headless", 1);
    setenv("LD_PRELOAD", ORVANTA_KILL_SHIM, 1);
    setenv("ORVANTA_KILL_PATH", moment.path.c_str(), 1);
    if (moment.at > 0) setenv("ORVANTA_KILL_AT", std::to_string(moment.at).c_str(), 1);
    if (moment.after) setenv("ORVANTA_KILL_AFTER", "1", 1);
    if (count) setenv("ORVANTA_KILL_COUNT_FILE", countFile.c_str(), 1);
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(executable.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (count) {
    std::ifstream in(countFile);
    *count = 0;
    in >> *count;
    fs::remove(countFile);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// A product: its setup folder (the executable beside its files, as $setupdir$ is the executable's
// folder) with a script that puts one file of its own and, when `shared`, the
// file both products share into place, with a registry value and an uninstall that undoes it all.
struct Product {
  std::string name;
  fs::path setup;

  std::string EntryKey() const { return kUninstallList + name; }
  fs::path Folder(const fs::path& machine) const { return machine / "drive_c" / "Moments" / name; }

  void Write(bool shared) const {
    WriteText(setup / "own.txt", name);
    fs::copy_file(ORVANTA_EXECUTABLE, setup / "orvanta");
    WriteText(setup / "common.dll", "shared by both products");
    std::string install = "createdir,$instdir$\r\ncopyfile,$setupdir$own.txt,$instdir$own.txt\r\n";
    std::string uninstall = "delfile,$instdir$own.txt\r\n";
    if (shared) {
      install += "createdir,C:\\Moments\\Common\\\r\n"
                 "copyfile,$setupdir$common.dll,C:\\Moments\\Common\\common.dll,0,1\r\n";
      uninstall += "delfile,C:\\Moments\\Common\\common.dll,1\r\n";
    }
    install += "regwrite,str,HKCU\\Software\\" + name + ",Path,$instdir$\r\n";
    uninstall += "regdel,HKCU\\Software\\" + name + ",\r\ndelfile,$instdir$uninst.dat\r\n"
                 "deldir,$instdir$\r\n";
    WriteText(setup / "install.dat",
              "[general]\r\nversion=1\r\nname=" + name + "\r\ndefinstdir=C:\\Moments\\" + name +
                  "\\\r\nuninstaller=1\r\n\r\n[install]\r\n1,1,0,0,Files,files,files_un\r\n\r\n"
                  "[files]\r\n" + install + "\r\n[files_un]\r\n" + uninstall);
  }

  int Install(const Moment& moment = {}, long* count = nullptr) const {
    return Run(setup / "orvanta", {"-install", WindowsPath(setup / "install.dat")}, moment, count);
  }

  // The uninstall the entry names, as the system's list of programs runs it; -100 without one.
  int UninstallThroughEntry(const Moment& moment = {}, long* count = nullptr) const {
    const std::string command = TextValue(EntryKey(), "UninstallString");
    const size_t open = command.find("-uninstall \"");
    if (open == std::string::npos) return -100;
    const size_t start = open + 12;
    return Run(ORVANTA_EXECUTABLE, {"-uninstall", command.substr(start, command.rfind('"') - start), "-silent"},
               moment, count);
  }

  // What the product left on the machine after its uninstall: empty when nothing.
  std::string Leftovers(const fs::path& machine) const {
    std::string left;
    if (fs::exists(Folder(machine))) left += " folder";
    if (!TextValue("HKCU\\Software\\" + name, "Path").empty()) left += " value";
    if (!TextValue(EntryKey(), "DisplayName").empty() || !TextValue(EntryKey(), "UninstallString").empty())
      left += " entry";
    return left;
  }
};

struct Story {
  explicit Story(const char* storyName) : name(storyName) {}

  const char* name;
  long moments = 0;
  long wrong = 0;  // the product could not be removed, or another product lost its file
  long stray = 0;  // something harmless stayed: an empty folder, the log alone, a count too many
  std::vector<std::string> findings;

  void Note(const Moment& moment, const std::string& what) {
    ++wrong;
    Describe(moment, what);
  }
  void Stray(const Moment& moment, const std::string& what) {
    ++stray;
    Describe(moment, what + " (stray)");
  }

 private:
  void Describe(const Moment& moment, const std::string& what) {
    if (findings.size() < 6)
      findings.push_back(std::string(name) + ": killed " + (moment.after ? "after" : "before") +
                         " change " + std::to_string(moment.at) + " of " + moment.path + ":" + what);
  }
};

// True when the folder holds nothing but, at most, the uninstall log: what an uninstall killed
// while it deletes its own log, after its entry is gone, leaves.
bool AtMostTheLog(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != "uninst.dat") return false;
  return true;
}

// Runs `round` for every moment that a run of `counted` reaches on `path`, before and after.
void OverEveryMoment(Story& story, const std::string& path, const std::function<long()>& counted,
                     const std::function<void(const Moment&)>& round) {
  const long total = counted();
  for (long at = 1; at <= total; ++at)
    for (bool after : {false, true}) {
      ++story.moments;
      round({path, at, after});
    }
}

}  // namespace

int main() {
  const fs::path work = fs::temp_directory_path() / ("orvanta-moments-" + std::to_string(getpid()));
  const fs::path machine = work / "machine";
  setenv("ORVANTA_ROOT", machine.c_str(), 1);
  const Product first{"Moments First", work / "first"};
  const Product second{"Moments Second", work / "second"};
  first.Write(true);
  second.Write(true);
  const fs::path common = machine / "drive_c" / "Moments" / "Common" / "common.dll";
  const std::string commonKeyName = "C:\\Moments\\Common\\common.dll";

  Story entry("entry");
  OverEveryMoment(
      entry, "registry.db",
      [&] {
        long count = 0;
        first.Install({"registry.db"}, &count);
        first.UninstallThroughEntry();
        return count;
      },
      [&](const Moment& moment) {
        first.Install(moment);
        const bool listed = !TextValue(first.EntryKey(), "DisplayName").empty();
        const bool removable = !TextValue(first.EntryKey(), "UninstallString").empty();
        if (listed && !removable) entry.Note(moment, " listed without its uninstall command");
        if (!removable) first.Install();
        const int exit = first.UninstallThroughEntry();
        if (exit != 0) entry.Note(moment, " the uninstall ended with " + std::to_string(exit));
        const std::string left = first.Leftovers(machine);
        if (!left.empty()) entry.Note(moment, " left" + left);
      });

  // The log and the file a new log is written into before it takes the log's place.
  const std::string logPaths = "uninst.dat|" + InProgressName("uninst.dat", 0);
  Story log("log");
  OverEveryMoment(
      log, logPaths,
      [&] {
        long count = 0;
        first.Install();
        first.UninstallThroughEntry({logPaths}, &count);
        return count;
      },
      [&](const Moment& moment) {
        first.Install();
        first.UninstallThroughEntry(moment);
        if (!TextValue(first.EntryKey(), "UninstallString").empty()) {
          const int exit = first.UninstallThroughEntry();
          if (exit == 2) log.Note(moment, " running the entry again ended early (exit 2)");
        }
        const std::string left = first.Leftovers(machine);
        if (left == " folder" && AtMostTheLog(first.Folder(machine)))
          log.Stray(moment, " left its folder with at most the log in it");
        else if (!left.empty())
          log.Note(moment, " left" + left);
      });

  Story shared("shared");
  OverEveryMoment(
      shared, "registry.db",
      [&] {
        long count = 0;
        first.Install();
        second.Install();
        first.UninstallThroughEntry({"registry.db"}, &count);
        second.UninstallThroughEntry();
        return count;
      },
      [&](const Moment& moment) {
        first.Install();
        second.Install();
        first.UninstallThroughEntry(moment);
        first.UninstallThroughEntry();  // run again while it is still listed
        if (!fs::exists(common))
          shared.Note(moment, " the shared file went while the second product uses it");
        else if (NumberValue(kSharedDlls, commonKeyName) < 1)
          shared.Note(moment, " the second product's use is no longer counted");
        second.UninstallThroughEntry();
        // Killed between recording a count-down and making it: one use stays counted, and the
        // file with it, rather than a use counted down twice.
        if (fs::exists(common)) shared.Stray(moment, " the shared file stayed after both uninstalls");
        const std::string left = first.Leftovers(machine) + second.Leftovers(machine);
        if (!left.empty()) shared.Note(moment, " left" + left);
        // Whatever the kill left of the count, the next round starts from none.
        DeleteRegistryEntry(kSharedDlls, commonKeyName);
        fs::remove(common);
      });

  std::printf("story   moments  wrong  stray\n");
  long wrong = 0;
  for (const Story* story : {&entry, &log, &shared}) {
    std::printf("%-7s %7ld %6ld %6ld\n", story->name, story->moments, story->wrong, story->stray);
    wrong += story->wrong;
  }
  for (const Story* story : {&entry, &log, &shared})
    for (const std::string& finding : story->findings) std::printf("  %s\n", finding.c_str());
  fs::remove_all(work);
  return wrong == 0 ? 0 : 1;
}
