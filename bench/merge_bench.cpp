// An installation over an uninstall log of many components: how long merging the earlier log into
// the new one takes (goal: growing in step with the log, well under a second at 100,000
// components). One component is installed anew; every earlier one is kept with its section.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "run/uninstall_log_text.h"
#include "script/variables.h"

namespace {

// An uninstall log of `count` components, each with a section of two lines.
std::string EarlierLog(int count) {
  std::string log = "[general]\r\nversion=1\r\nname=Bench\r\n\r\n[install]\r\n";
  for (int c = 0; c < count; ++c)
    log += "0,1,0,0,Component " + std::to_string(c) + ",s" + std::to_string(c) + ",u" +
           std::to_string(c) + "\r\n";
  for (int c = 0; c < count; ++c)
    log += "\r\n[u" + std::to_string(c) + "]\r\ndelfile,$instdir$f" + std::to_string(c) +
           "\r\nregdel,HKCU\\Software\\Bench\\" + std::to_string(c) + ",\r\n";
  return log;
}

}  // namespace

int main() {
  TVariableTable variables;
  for (const int count : {10000, 30000, 100000}) {
    const std::string earlier = EarlierLog(count);
    const auto start = std::chrono::steady_clock::now();
    std::vector<RecordedComponent> components{{"0,1,0,0,New,snew,unew", "unew", {"delfile,x"}}};
    MergeEarlierComponents(components, SplitTextLines(earlier), variables);
    const std::string log = UninstallLogText(UninstallLogHeader{}, components);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("over a log of %d components (%zu bytes): %zu recorded, merge and text %.3f s\n",
                count, earlier.size(), components.size(), seconds);
  }
  return 0;
}
