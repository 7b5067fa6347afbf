// 10,000 INI writes of distinct keys into one file, each a full WriteIniValue (read the file,
// find the spot, write a temporary file, rename it over the old one). Every write rewrites the
// whole file, so the total grows with the square of the key count; this shows that it stays in
// seconds, not minutes.
#include <chrono>
#include <cstdio>
#include <string>

#include "system/ini_values.h"
#include "system/platform/files.h"

int main() {
  const int kWrites = 10000;
  const std::string folder = platform::TemporaryFolder() + "orvanta-ini-bench";
  platform::CreateFolder(folder);
  const std::string file = folder + "\\bench.ini";
  platform::RemoveFile(file);

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point lastThousand = start;
  for (int i = 0; i < kWrites; ++i) {
    if (i == kWrites - 1000) lastThousand = Clock::now();
    WriteIniValue(file, i % 2 ? "Odd" : "Even", "Key" + std::to_string(i),
                  std::string("C:\\Program Files\\Demo\\file") + std::to_string(i) + ".dll",
                  vkString);
  }
  const Clock::time_point end = Clock::now();
  const double total = std::chrono::duration<double>(end - start).count();
  const double last = std::chrono::duration<double>(end - lastThousand).count();

  std::string contents;
  platform::ReadFileContents(file, contents);
  const bool ok = std::get<std::string>(ReadIniValue(file, "odd", "key9999", std::string(),
                                                     vkString)) ==
                  "C:\\Program Files\\Demo\\file9999.dll";
  std::printf("ini writes: %d distinct keys in two sections, %.2f s total, %.1f us per write on "
              "average, %.1f us per write for the last 1000; final file %zu bytes; read back %s\n",
              kWrites, total, total * 1e6 / kWrites, last * 1e6 / 1000, contents.size(),
              ok ? "ok" : "WRONG");
  platform::RemoveFile(file);
  platform::RemoveEmptyFolder(folder);
  return ok ? 0 : 1;
}
