// 10,000 registry writes followed by 10,000 reads through the public routines, in a machine root
// of its own: prints the median and the 99th percentile per operation. Goal on posix: a median
// under 100 microseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "system/registry.h"

namespace {

constexpr int kOperations = 10000;

template <class Operation>
void Measure(const char* what, Operation operation) {
  std::vector<double> micros;
  micros.reserve(kOperations);
  for (int i = 0; i < kOperations; ++i) {
    auto start = std::chrono::steady_clock::now();
    operation(i);
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(micros.begin(), micros.end());
  std::printf("%-6s %d operations: median %.1f us, 99th percentile %.1f us\n", what, kOperations,
              micros[kOperations / 2], micros[kOperations * 99 / 100]);
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() /
                        ("orvanta-registry-bench-" +
                         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(root);
  setenv("ORVANTA_ROOT", root.c_str(), 1);  // never the developer's own machine

  const std::string key = "HKCU\\Software\\Orvanta Bench\\Values";
  // The store is created and the machine laid out by the first use, outside the measurement.
  ReadRegistryValue(key, "warm-up", int32_t{0}, vkInteger);
  Measure("write", [&](int i) {
    WriteRegistryValue(key + "\\" + std::to_string(i % 100), "value " + std::to_string(i), i,
                       vkInteger);
  });
  int wrong = 0;
  Measure("read", [&](int i) {
    Variant got = ReadRegistryValue(key + "\\" + std::to_string(i % 100),
                                    "value " + std::to_string(i), int32_t{-1}, vkInteger);
    if (got != Variant(int32_t{i})) ++wrong;
  });
  fs::remove_all(root);
  if (wrong) std::printf("%d reads gave a wrong value\n", wrong);
  return wrong ? 1 : 0;
}
