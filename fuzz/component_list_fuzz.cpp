// Builds the components list from arbitrary [install] lines and install sections. A line that
// is no valid component ends the run with FatalScriptError, as the run expects; anything else
// must give one entry per line with a size text and a disk-space line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "run/components_list.h"
#include "script/script_error.h"
#include "script/script_ini.h"
#include "script/run_context.h"
#include "system/platform/files.h"
#include "wizard/main_form.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsSizeText(const std::string& text) {
  return text == "n.a." || EndsWith(text, " Byte") || EndsWith(text, " KB") ||
         EndsWith(text, " MB") || EndsWith(text, " GB");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = platform::TemporaryFolder() + "component_list_fuzz.dat";
  std::string text = "[install]\r\n" + std::string(reinterpret_cast<const char*>(data), size);
  if (!platform::WriteFileContents(path, text)) return 0;
  TMainForm form;
  form.UninstallMode = size > 0 && data[0] % 2 == 1;
  RunContext run(form.StopRequested);
  const ScriptIni script(path);
  std::vector<std::string> lines;
  script.ReadSection("install", lines);
  try {
    // Every copied file measures as long as its name, so sizes and totals vary with the input.
    BuildComponentList(form, script, run, [](size_t, size_t, const std::string& file) {
      return static_cast<int64_t>(file.size()) << 20;
    });
  } catch (const FatalScriptError&) {
    return 0;
  }
  if (form.ComponentList.Count() != static_cast<int>(lines.size())) __builtin_trap();
  for (const ComponentItem& item : form.ComponentList.Items())
    if (!IsSizeText(item.SizeText)) __builtin_trap();
  if (!IsSizeText(form.DiskSpaceLabel.Text())) __builtin_trap();
  return 0;
}
