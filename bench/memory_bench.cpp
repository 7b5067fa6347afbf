// The memory a whole headless installation takes, against the size of its script: the peak
// resident set of the real executable (goal: a small multiple of the script, at most 4 times it
// beyond a fixed 64 MiB). Three scripts: one section line of 100 MB; 2,000 components of 24 lines
// each (48,000 lines, the shape of bench_components); and 30 KB of lines that double a variable's
// value up to 1 MB and copy it into 2,000 variables. Each runs in a machine root of its own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const char kHead[] =
    "[general]\r\nversion=1\r\nname=Memory\r\ndefinstdir=C:\\Memory\\\r\nuserdefined=0\r\n\r\n";

std::string OneLongLine() {
  return std::string(kHead) +
         "[install]\r\n1,1,0,0,Files,files,unfiles\r\n\r\n[files]\r\n"
         "regwrite,str,HKCU\\Software\\MemoryBench,Line," +
         std::string(100 << 20, 'x') + "\r\n\r\n[unfiles]\r\nregdel,HKCU\\Software\\MemoryBench,\r\n";
}

std::string ManyComponents() {
  std::string script = std::string(kHead) + "[install]\r\n";
  for (int c = 0; c < 2000; ++c)
    script += "0,1,0,0,Component " + std::to_string(c) + ",s" + std::to_string(c) + ",u" +
              std::to_string(c) + "\r\n";
  for (int c = 0; c < 2000; ++c) {
    script += "\r\n[s" + std::to_string(c) + "]\r\n";
    for (int l = 0; l < 24; ++l)
      script += (l % 2 ? "copyfile,Z:\\nonexistent\\a" : "regwrite,str,HKCU\\Software\\X,V") +
                std::to_string(l) + ",$instdir$f" + std::to_string(l) + "\r\n";
  }
  return script;
}

std::string ManyLargeVariables() {
  std::string script = std::string(kHead) + "[initialization]\r\n$v$=" + std::string(1024, 'x') +
                       "\r\n";
  for (int doubling = 0; doubling < 10; ++doubling) script += "$v$=$v$$v$\r\n";
  for (int copy = 0; copy < 2000; ++copy) script += "$c" + std::to_string(copy) + "$=$v$\r\n";
  return script + "\r\n[install]\r\n";
}

struct Peak {
  long kilobytes = 0;
  int exitCode = -1;
};

// Runs the executable headless on the script `file` in a machine root of its own. This process
// holds no script in memory meanwhile: a child's peak starts from what its parent held when it
// was forked.
Peak Run(const fs::path& base, const fs::path& file) {
  fs::remove_all(base / "machine");
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    setenv("ORVANTA_UI", "headless", 1);
    setenv("ORVANTA_ROOT", (base / "machine").c_str(), 1);
    if (!freopen("/dev/null", "w", stdout)) _exit(127);
    execl(ORVANTA_EXECUTABLE, ORVANTA_EXECUTABLE, "-install", file.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return {usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

int main() {
  const fs::path base = fs::temp_directory_path() / "orvanta-memory-bench";
  fs::remove_all(base);
  fs::create_directories(base);
  const struct {
    const char* name;
    std::string (*script)();
  } cases[] = {
      {"one line of 100 MB", OneLongLine},
      {"48,000 lines in 2,000 components", ManyComponents},
      {"2,000 variables of 1 MB from 30 KB", ManyLargeVariables},
  };
  for (const auto& c : cases) {
    const fs::path file = base / "install.dat";
    std::ofstream(file, std::ios::binary) << c.script();
    const double scriptMegabytes = fs::file_size(file) / 1048576.0;
    const Peak peak = Run(base, file);
    const double megabytes = peak.kilobytes / 1024.0;
    std::printf("%s: script %.2f MB, peak %.1f MB (%.1f times the script), exit code %d\n", c.name,
                scriptMegabytes, megabytes, megabytes / scriptMegabytes, peak.exitCode);
  }
  fs::remove_all(base);
  return 0;
}
