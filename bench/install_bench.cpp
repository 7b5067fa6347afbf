// A headless installation of 5,000 files (1 GiB in all: 64 files of 16 MiB and 4,936 of 4 KiB)
// through the real executable, against `cp -r` of the same payload (goal: ratio at most 1.3);
// and the time from process start to the wizard showing page 0 with the demo script (median of
// 21 starts). Everything happens under a temporary folder with a machine root of its own.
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

std::string WindowsPath(const fs::path& host) {
  std::string path = "Z:" + host.string();
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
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

  double best = 1e9, bestCp = 1e9;
  for (int round = 0; round < 3; ++round) {
    fs::remove_all(base / "installed");
    fs::remove_all(base / "copied");
    std::system("sync");
    bestCp = std::min(bestCp, Seconds("cp -r '" + payload.string() + "' '" + (base / "copied").string() + "'"));
    std::system("sync");
    best = std::min(best, Seconds(environment + executable + " -install '" + script.string() + "' >/dev/null"));
  }
  std::printf("install of 5,000 files (1 GiB): %.3f s, cp -r %.3f s, ratio %.2f (best of 3)\n", best,
              bestCp, best / bestCp);

  // To page 0: the run stops itself on the Welcome page through a responses file that cancels.
  const fs::path responses = base / "cancel.txt";
  std::ofstream(responses) << "cancel\nanswer yes\n";
  std::vector<double> starts;
  for (int i = 0; i < 21; ++i)
    starts.push_back(Seconds(environment + "ORVANTA_RESPONSES='" + responses.string() + "' " +
                             executable + " -install '" + ORVANTA_DEMO_SCRIPT + "' >/dev/null",
                             2));
  std::sort(starts.begin(), starts.end());
  std::printf("start to page 0 and a cancel with the demo script: median %.1f ms\n",
              starts[starts.size() / 2] * 1000);
  fs::remove_all(base);
  return 0;
}
