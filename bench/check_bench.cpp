// The script checker on the components benchmark's setup script: 2,000 components whose install
// sections hold 48,000 lines. How long checking it takes (goal: well under a second).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "check/script_check.h"

namespace {

constexpr int kComponents = 2000;
constexpr int kLinesPerSection = 24;

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "orvanta-check-bench";
  fs::create_directories(folder);
  const fs::path script = folder / "install.dat";
  int lines = 0;
  {
    // The enclosing block closes the stream, so the whole script is on disk before the checker
    // reads it.
    std::ofstream out(script, std::ios::binary);
    out << "[general]\r\nversion=1\r\nname=Bench\r\n\r\n[install]\r\n";
    lines += 5;
    // `lines` goes up with each component. With the 5 lines above and 26 for each section, the
    // script comes to 5 + 2,000 + 52,000 = 54,005 lines.
    for (int c = 0; c < kComponents; ++c, ++lines)
      out << "0,1,0,0,Component " << c << ",s" << c << ",u" << c << "\r\n";
    for (int c = 0; c < kComponents; ++c) {
      out << "\r\n[s" << c << "]\r\n";
      for (int l = 0; l < kLinesPerSection; ++l)
        out << (l % 2 ? "copyfile,Z:\\nonexistent\\a" : "regwrite,str,HKCU\\Software\\X,V") << l
            << ",$instdir$f" << l << "\r\n";
      lines += 2 + kLinesPerSection;
    }
  }
  // The checker takes a Windows path, so the host path is put on drive Z: with its slashes turned
  // round.
  std::string path = "Z:" + script.string();
  for (char& c : path)
    if (c == '/') c = '\\';
  CheckOptions options;
  options.SetupFolder = "Z:\\nonexistent\\";
  options.SetupFolderGiven = true;
  bool readable = false;
  const auto start = std::chrono::steady_clock::now();
  // Only this call lies between the two clock readings; writing the script is not timed.
  const size_t found = CheckScript(path, options, readable).size();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d lines, %ju bytes: %zu findings in %.3f s\n", lines,
              static_cast<uintmax_t>(fs::file_size(script)), found, seconds);
  // Comes after the report, which still asks for the size of the script.
  fs::remove_all(folder);
  // Neither findings nor a slow run make the benchmark fail, only a script that was not readable.
  return readable ? 0 : 1;
}
