#include "run/work_list.h"

#include <cmath>
#include <limits>
#include <vector>

#include "base/text.h"
#include "script/script_module.h"
#include "script/section_reader.h"
#include "system/file_operations.h"

namespace {

// A link line into a shortcut location the user cleared.
bool LinkToClearedLocation(const std::string& rawLine, TMainForm& form) {
  const std::string lowered = LowerAscii(rawLine);
  for (const ShortcutRow& row : form.ShortcutRows())
    if (lowered.find(row.FolderVariable) != std::string::npos && !row.CheckBox->Checked())
      return true;
  return false;
}

}  // namespace

int64_t CollectWorkList(const std::string& scriptPath, TMainForm& form) {
  const bool uninstall = Script().UninstallMode;
  const SubValue sectionOf = uninstall ? SubValue::UninstallSection : SubValue::InstallSection;
  form.ListBox1.Clear();
  int64_t blocks = 0;
  std::vector<std::string> lines;
  for (const ComponentItem& item : form.ListView1.Items()) {
    if (!item.Checked) continue;
    ReadSection(scriptPath, item.Sub(sectionOf), lines);
    for (const std::string& line : lines) {
      SplitScriptLine(line);
      const std::string command = LowerAscii(Script().CommandFields.Fields[0]);
      if (!uninstall && command == "link" && LinkToClearedLocation(line, form)) continue;
      if (command == "copyfile") blocks += FileSizeInBlocks(Script().CommandFields.Fields[1]);
      form.ListBox1.Add(line);
    }
  }
  return blocks;
}

int ProgressMaximum(size_t lines, int64_t blocks) {
  const int64_t units = static_cast<int64_t>(lines) * kUnitsPerLine + blocks;
  return static_cast<int>(std::min<int64_t>(units, std::numeric_limits<int>::max()));
}

std::string StatusTextFor(const TCommandFields& fields) {
  const std::string command = LowerAscii(fields.Fields[0]);
  if (command == "copyfile") return "Creating file '" + FileNamePart(fields.Fields[2]) + "'...";
  if (command == "link") return "Creating Shell Links...";
  if (command == "shellexec") return "Executing external program...";
  if (command == "delfile") return "Deleting file '" + FileNamePart(fields.Fields[1]) + "'...";
  if (command == "regdel") return "Deleting Registry Keys...";
  if (command == "deldir") return "Deleting folders...";
  if (command == "createdir") return "Creating folders...";
  if (command == "regwrite") return "Creating Registry Keys...";
  if (command == "regread") return "Reading Registry Keys...";
  return std::string();
}

std::string ProgressPercentText(int done, int maximum) {
  // nearbyint rounds in the default mode, to nearest with halves to even.
  const double percent = 100.0 / maximum * done;
  return std::to_string(static_cast<long long>(std::nearbyint(percent))) + "%";
}
