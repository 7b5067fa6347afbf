// The components list, its disk-space line, and the shortcut rows the ticked components need.
#include <charconv>
#include <vector>

#include "base/text.h"
#include "script/script_error.h"
#include "script/script_module.h"
#include "script/section_reader.h"
#include "wizard/main_form.h"

namespace {

const char kNotAvailable[] = "n.a.";

// SizeBytes is our own decimal text; totals are counted in 64 bits so that they never wrap.
int64_t ByteCount(const std::string& text) {
  int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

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

void TMainForm::BuildComponentList(const std::string& scriptPath,
                                   const FileSizeFunction& fileSizeOf) {
  std::vector<std::string> installLines;
  ReadSection(scriptPath, "install", installLines);
  for (const std::string& line : installLines) ListView1.Add(ItemFromInstallLine(line));
  for (int i = 0; i < ListView1.Count(); ++i) {
    ComponentItem& item = ListView1.Edit(i);
    item.Checked = item.Sub(SubValue::TickedByDefault) == "1";
    MeasureComponent(item, scriptPath, fileSizeOf, ShortcutRows());
    if (!Script().UninstallMode)
      item.Sub(SubValue::SizeText) = SizeToStr(ByteCount(item.Sub(SubValue::SizeBytes)), Locale);
  }
  ListView1MouseDown();
}

void TMainForm::ListView1MouseDown() {
  bool install = !Script().UninstallMode;
  std::array<ShortcutRow, 5> rows = ShortcutRows();
  Panel3.SetVisible(false);
  for (const ShortcutRow& row : rows) row.Panel->SetVisible(false);
  int64_t total = 0;
  for (int i = 0; i < ListView1.Count(); ++i) {
    const ComponentItem& item = ListView1.Items()[i];
    if (install && item.Sub(SubValue::Mandatory) == "1") ListView1.SetItemChecked(i, true);
    if (!item.Checked) continue;
    total += ByteCount(item.Sub(SubValue::SizeBytes));
    for (const ShortcutRow& row : rows) {
      if (item.Sub(row.LinkFlag) != "1") continue;
      row.Panel->SetVisible(true);
      Panel3.SetVisible(true);
    }
  }
  Label15.SetText("Disk Space Required: " + SizeToStr(total, Locale));
  LayOutShortcutRows();
  CheckBox7Click();
}

// The visible rows stack from the top in table order; a hidden row takes no space.
void TMainForm::LayOutShortcutRows() {
  int top = Panel3.Visible() ? Panel3.Place().Height : 0;  // the header stays at the top
  for (const ShortcutRow& row : ShortcutRows()) {
    if (!row.Panel->Visible()) continue;
    row.Panel->MoveTo(row.Panel->Place().Left, top);
    top += row.Panel->Place().Height;
  }
}

void TMainForm::ListView1ItemToggled(int index, bool checked) {
  ListView1.SetItemChecked(index, checked);
  ListView1MouseDown();
}
