// CopyFileWithProgress against "cp -r" on the same payload: 1 GiB in 64 files plus 5,000 files of
// 4 KiB, copied with a progress step and a message pump per 4096-byte block. The goal is a ratio
// of at most 1.25. Each part (large files, small files) is copied three times by each side, the
// sides taking turns to go first after a sync, and each side's fastest run counts, so that
// neither pays alone for write-back of the other's files or for a busy moment of the machine.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "system/file_operations.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLargeFiles = 64;
constexpr size_t kLargeSize = (size_t{1} << 30) / kLargeFiles;
constexpr int kSmallFiles = 5000;
constexpr size_t kSmallSize = 4096;
constexpr int kRounds = 3;

// Host paths appear to the engine on drive Z:.
std::string EnginePathOf(const fs::path& host) {
  std::string path = "Z:" + host.string();
  for (char& ch : path)
    if (ch == '/') ch = '\\';
  return path;
}

void WritePayloadFile(const fs::path& path, size_t size, unsigned seed) {
  std::string data(size, '\0');
  for (size_t i = 0; i < size; i += 8) data[i] = static_cast<char>(seed + i / 8);
  std::ofstream(path, std::ios::binary).write(data.data(), static_cast<std::streamsize>(size));
}

double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Copies every file of one part into `destination` as the installation does, one call per file.
double CopyWithEngine(const std::vector<fs::path>& files, const fs::path& destination,
                      long& steps) {
  const auto start = std::chrono::steady_clock::now();
  CreateFolderPath(EnginePathOf(destination));
  for (const fs::path& file : files)
    CopyFileWithProgress([&steps] { ++steps; }, EnginePathOf(file),
                         EnginePathOf(destination / file.filename()));
  return Seconds(start);
}

double CopyWithCp(const fs::path& source, const fs::path& destination) {
  const auto start = std::chrono::steady_clock::now();
  const std::string command = "cp -r '" + source.string() + "' '" + destination.string() + "'";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "cp failed\n");
  return Seconds(start);
}

struct Part {
  const char* name;
  std::vector<fs::path> files;
  double engineBest = 1e9;
  double cpBest = 1e9;
};

}  // namespace

int main(int argc, char** argv) {
  const fs::path base = fs::path(argc > 1 ? argv[1] : fs::temp_directory_path()) /
                        ("orvanta-copy-bench-" + std::to_string(std::rand()));
  const fs::path source = base / "source";
  Part parts[] = {{"large", {}}, {"small", {}}};
  fs::create_directories(source / "large");
  fs::create_directories(source / "small");
  for (int i = 0; i < kLargeFiles; ++i) {
    parts[0].files.push_back(source / "large" / ("large" + std::to_string(i) + ".bin"));
    WritePayloadFile(parts[0].files.back(), kLargeSize, static_cast<unsigned>(i));
  }
  for (int i = 0; i < kSmallFiles; ++i) {
    parts[1].files.push_back(source / "small" / ("small" + std::to_string(i) + ".bin"));
    WritePayloadFile(parts[1].files.back(), kSmallSize, static_cast<unsigned>(i));
  }

  long steps = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (Part& part : parts) {
      // Every run starts with nothing left to write back, and the sides take turns going first.
      double engine = 0, cp = 0;
      for (int turn = 0; turn < 2; ++turn) {
        std::system("sync");
        if ((turn + round) % 2 == 0) {
          if (&part == &parts[0]) steps = 0;
          engine = CopyWithEngine(part.files, base / "engine", steps);
          fs::remove_all(base / "engine");
        } else {
          cp = CopyWithCp(source / part.name, base / "cp");
          fs::remove_all(base / "cp");
        }
      }
      std::printf("round %d, %s files: CopyFileWithProgress %.3f s, cp -r %.3f s\n", round + 1,
                  part.name, engine, cp);
      part.engineBest = std::min(part.engineBest, engine);
      part.cpBest = std::min(part.cpBest, cp);
    }
  }
  fs::remove_all(base);

  const long expectedSteps = kLargeFiles * static_cast<long>(kLargeSize / 4096) + kSmallFiles;
  std::printf("payload: %d files of %zu MiB + %d files of %zu KiB\n", kLargeFiles,
              kLargeSize >> 20, kSmallFiles, kSmallSize >> 10);
  std::printf("progress steps: %ld (expected %ld)\n", steps, expectedSteps);
  double engineTotal = 0, cpTotal = 0;
  for (const Part& part : parts) {
    std::printf("best, %s files: CopyFileWithProgress %.3f s, cp -r %.3f s, ratio %.2f\n",
                part.name, part.engineBest, part.cpBest, part.engineBest / part.cpBest);
    engineTotal += part.engineBest;
    cpTotal += part.cpBest;
  }
  std::printf("best, whole payload: CopyFileWithProgress %.3f s, cp -r %.3f s, ratio %.2f "
              "(goal <= 1.25)\n",
              engineTotal, cpTotal, engineTotal / cpTotal);
  return steps == expectedSteps ? 0 : 1;
}
