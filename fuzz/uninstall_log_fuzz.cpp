// Merges arbitrary text as an earlier uninstall log into a log with one current component; the
// first byte says whether that component bears a name an earlier one may bear too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "run/uninstall_log_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string earlier(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<std::string> lines = SplitTextLines(earlier);
  std::vector<RecordedComponent> components = {
      {"1,1,0,0,Current,main,UnA", data[0] % 2 ? "una" : "current", {"delfile,a"}}};
  TVariableTable variables;
  variables.Set("$instdir$", "C:\\App\\");
  MergeEarlierComponents(components, lines, variables);
  // Each merged component stands for one earlier line, and no section line it brings is empty,
  // for an empty line would end its section when the log is read.
  if (components.size() - 1 > lines.size()) __builtin_trap();
  for (size_t i = 1; i < components.size(); ++i)
    for (const std::string& line : components[i].SectionLines)
      if (line.empty()) __builtin_trap();
  const std::string log = UninstallLogText({"Demo", "0", "C:\\App\\", "C:\\Menu\\"}, components);
  if (log.compare(log.size() - 2, 2, "\r\n") != 0) __builtin_trap();
  return 0;
}
