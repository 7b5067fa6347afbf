// A headless installation of 5,000 files (1 GiB in all: 64 files of 16 MiB and 4,936 of 4 KiB)
// through the real executable, against `cp -r` of the same payload (goal: the median of the
// ratios of the warm runs paired in each round at most 1.1);
// and the time from process start to the wizard showing page 0 with the demo script (median of
// 21 starts). Everything happens under a temporary folder with a machine root of its own.
//
// Both sides start from the same state: the destination removed and everything written before
// flushed to disk. Cold runs follow a drop of the page cache (root only; skipped otherwise), warm
// runs find the payload cached by the run before. The sides alternate which goes first in each
// round, and the medians of each kind are compared: the time on the clock, and the processor time
// (user and system) of the command, which other work on a shared machine disturbs less.
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs `command` and returns how long it took; complains when it does not end with `status`.
double Seconds(const std::string& command, int status = 0) {
  auto start = std::chrono::steady_clock::now();
  int result = std::system(command.c_str());
  if (!WIFEXITED(result) || WEXITSTATUS(result) != status)
    std::fprintf(stderr, "failed: %s\n", command.c_str());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// User and system time of every finished child process so far.
double ChildProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Timing {
  double clock = 0;
  double processor = 0;
};

Timing Measure(const std::string& command) {
  const double before = ChildProcessorSeconds();
  Timing timing;
  timing.clock = Seconds(command);
  timing.processor = ChildProcessorSeconds() - before;
  return timing;
}

std::string WindowsPath(const fs::path& host) {
  std::string path = "Z:" + host.string();
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Asks the kernel to forget its cached file contents; false when this process may not.
bool DropPageCache() {
  std::system("sync");
  std::ofstream drop("/proc/sys/vm/drop_caches");
  drop << "3\n";
  drop.flush();
  return static_cast<bool>(drop);
}

void WritePayload(const fs::path& payload) {
  fs::create_directories(payload);
  std::string large(16 << 20, 'L'), small(4096, 's');
  for (int i = 0; i < 5000; ++i) {
    std::ofstream out(payload / ("f" + std::to_string(i)), std::ios::binary);
    const std::string& data = i < 64 ? large : small;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
  }
}

}  // namespace

int main() {
  const fs::path base = fs::temp_directory_path() / "orvanta-install-bench";
  fs::remove_all(base);
  const fs::path payload = base / "payload";
  WritePayload(payload);
  const fs::path script = base / "install.dat";
  {
    std::ofstream out(script, std::ios::binary);
    out << "[general]\r\nversion=1\r\nname=Bench\r\ndefinstdir=" << WindowsPath(base / "installed")
        << "\r\nuserdefined=0\r\n\r\n[install]\r\n1,1,0,0,Files,files,none\r\n\r\n[files]\r\n";
    for (int i = 0; i < 5000; ++i)
      out << "copyfile," << WindowsPath(payload / ("f" + std::to_string(i))) << ",$instdir$f" << i
          << "\r\n";
  }
  const std::string environment = "ORVANTA_UI=headless ORVANTA_ROOT='" + (base / "machine").string() + "' ";
  const std::string executable = ORVANTA_EXECUTABLE;

  const std::string install = environment + executable + " -install '" + script.string() + "' >/dev/null";
  const std::string copy = "cp -r '" + payload.string() + "' '" + (base / "copied").string() + "'";
  auto timeRun = [&](const std::string& command, bool cold, Timing& timing) {
    fs::remove_all(base / "installed");
    fs::remove_all(base / "copied");
    std::system("sync");
    if (cold && !DropPageCache()) return false;
    timing = Measure(command);
    return true;
  };
  Timing unused;
  // Once untimed: the first run lays out the machine root.
  timeRun(install, false, unused);
  constexpr int kRounds = 11;
  std::vector<Timing> ours[2], theirs[2];  // [0] cold, [1] warm
  bool coldPossible = true;
  for (int round = 0; round < kRounds; ++round) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool oursNow = (round + turn) % 2 == 0;
      std::vector<Timing>* times = oursNow ? ours : theirs;
      const std::string& command = oursNow ? install : copy;
      Timing timing;
      if (timeRun(command, true, timing)) times[0].push_back(timing); else coldPossible = false;
      if (timeRun(command, false, timing)) times[1].push_back(timing);
    }
  }
  auto median = [](const std::vector<Timing>& timings, double Timing::*part) {
    std::vector<double> values;
    for (const Timing& timing : timings) values.push_back(timing.*part);
    return Median(values);
  };
  // The two runs of one round met the same state of the machine: their ratio is the fairest.
  std::vector<double> pairRatios;
  for (int round = 0; round < kRounds; ++round)
    pairRatios.push_back(ours[1][round].clock / theirs[1][round].clock);
  std::printf("warm install against cp -r, paired in each round: median ratio %.2f (of %d)\n",
              Median(pairRatios), kRounds);
  for (int kind = 0; kind < 2; ++kind) {
    if (kind == 0 && !coldPossible) {
      std::printf("cold: not measured (the page cache can be dropped by root only)\n");
      continue;
    }
    for (double Timing::*part : {&Timing::clock, &Timing::processor}) {
      const double mine = median(ours[kind], part), cp = median(theirs[kind], part);
      std::printf("%s install of 5,000 files (1 GiB), %s: %.3f s, cp -r %.3f s, ratio %.2f "
                  "(medians of %d)\n",
                  kind == 0 ? "cold" : "warm", part == &Timing::clock ? "clock" : "processor",
                  mine, cp, mine / cp, kRounds);
    }
  }

  // To page 0: the run stops itself on the Welcome page through a responses file that cancels.
  const fs::path responses = base / "cancel.txt";
  std::ofstream(responses) << "cancel\nanswer yes\n";
  std::vector<double> starts;
  for (int i = 0; i < 21; ++i)
    starts.push_back(Seconds(environment + "ORVANTA_RESPONSES='" + responses.string() + "' " +
                             executable + " -install '" + ORVANTA_DEMO_SCRIPT + "' >/dev/null",
                             2));
  std::printf("start to page 0 and a cancel with the demo script: median %.1f ms\n",
              Median(starts) * 1000);
  fs::remove_all(base);
  return 0;
}
