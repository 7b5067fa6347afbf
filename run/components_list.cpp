#include "run/components_list.h"

#include <vector>

#include "base/text.h"
#include "script/script_error.h"
#include "script/script_module.h"
#include "script/section_reader.h"
#include "wizard/size_text.h"

namespace {

const char kNotAvailable[] = "n.a.";

std::string FieldOf(int index) { return Script().CommandFields.Fields[index]; }

ComponentItem ItemFromInstallLine(const std::string& rawLine) {
  std::string line = rawLine;
  ExpandVariables(line);
  SplitScriptLine(line);
  ComponentItem item;
  item.Caption = FieldOf(4);
  item.ImageIndex = RequireInt(FieldOf(3));
  item.SubItems = {kNotAvailable, FieldOf(0), FieldOf(5), "0", FieldOf(6), FieldOf(2), FieldOf(1),
                   "0",           "0",        "0",        "0", "0",        line};
  return item;
}

// Reads the component's install section: its link flags and the bytes its copies take.
void MeasureComponent(ComponentItem& item, const std::string& scriptPath,
                      const FileSizeFunction& fileSizeOf,
                      const std::array<ShortcutRow, 5>& shortcutRows) {
  std::vector<std::string> lines;
  ReadSection(scriptPath, item.Sub(SubValue::InstallSection), lines);
  int64_t size = 0;
  for (const std::string& line : lines) {
    SplitScriptLine(line);
    std::string command = LowerAscii(FieldOf(0));
    if (command == "link") {
      // The line as written: a folder variable counts wherever it appears, in any letter case.
      std::string lowered = LowerAscii(line);
      for (const ShortcutRow& row : shortcutRows)
        if (lowered.find(row.FolderVariable) != std::string::npos) item.Sub(row.LinkFlag) = "1";
    } else if (command == "copyfile") {
      std::string expanded = line;
      ExpandVariables(expanded);
      SplitScriptLine(expanded);
      size += fileSizeOf(FieldOf(1));
    }
  }
  item.Sub(SubValue::SizeBytes) = std::to_string(size);
}

}  // namespace

void BuildComponentList(TMainForm& form, const std::string& scriptPath,
                        const FileSizeFunction& fileSizeOf) {
  std::vector<std::string> installLines;
  ReadSection(scriptPath, "install", installLines);
  for (const std::string& line : installLines) form.ListView1.Add(ItemFromInstallLine(line));
  for (int i = 0; i < form.ListView1.Count(); ++i) {
    ComponentItem& item = form.ListView1.Edit(i);
    item.Checked = item.Sub(SubValue::TickedByDefault) == "1";
    MeasureComponent(item, scriptPath, fileSizeOf, form.ShortcutRows());
    if (!Script().UninstallMode)
      item.Sub(SubValue::SizeText) = SizeToStr(item.Bytes(), form.Locale);
  }
  form.ListView1MouseDown();
}
