// A setup script of 2,000 components and 50,000 lines: how long building the components list and
// collecting the WorkList take (goal: under a second together). The script is written to a
// temporary host folder and read through its Z:\ path, as the engine reads any script.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "run/components_list.h"
#include "run/source_sizes.h"
#include "script/run_context.h"
#include "run/work_list.h"
#include "wizard/main_form.h"

namespace {

constexpr int kComponents = 2000;
constexpr int kLinesPerSection = 24;  // 2,000 x 24 install lines plus the rest: about 50,000

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "orvanta-components-bench";
  fs::create_directories(folder);
  const fs::path script = folder / "install.dat";
  {
    std::ofstream out(script, std::ios::binary);
    out << "[general]\r\nversion=1\r\nname=Bench\r\n\r\n[install]\r\n";
    for (int c = 0; c < kComponents; ++c)
      out << "0,1,0,0,Component " << c << ",s" << c << ",u" << c << "\r\n";
    for (int c = 0; c < kComponents; ++c) {
      out << "\r\n[s" << c << "]\r\n";
      for (int l = 0; l < kLinesPerSection; ++l)
        out << (l % 2 ? "copyfile,Z:\\nonexistent\\a" : "regwrite,str,HKCU\\Software\\X,V")
            << l << ",$instdir$f" << l << "\r\n";
    }
  }
  std::string path = "Z:" + script.string();
  for (char& c : path)
    if (c == '/') c = '\\';

  TMainForm form;
  form.LoadPictures();
  RunContext run(form.StopRequested);
  const ScriptIni setupScript(path);
  auto start = std::chrono::steady_clock::now();
  // Measured as the run measures it: the WorkList takes the sizes the components list found.
  SourceSizes sizes;
  BuildComponentList(form, setupScript, run,
                     [&sizes](size_t component, size_t line, const std::string& file) {
                       return sizes.Of(component, line, file);
                     });
  const double build = SecondsSince(start);
  start = std::chrono::steady_clock::now();
  const CollectedWork work = CollectWorkList(setupScript, form, run, sizes);
  const double collect = SecondsSince(start);
  std::printf("%d components, %zu WorkList lines, script %ju bytes: components list %.3f s, "
              "WorkList %.3f s, together %.3f s\n",
              form.ComponentList.Count(), work.Lines.size(),
              static_cast<uintmax_t>(fs::file_size(script)), build, collect, build + collect);
  fs::remove_all(folder);
  return 0;
}
