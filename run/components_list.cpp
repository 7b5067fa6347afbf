#include "run/components_list.h"

#include <vector>

#include "base/text.h"
#include "script/script_error.h"
#include "wizard/size_text.h"

namespace {

const char kNotAvailable[] = "n.a.";

ComponentItem ItemFromInstallLine(const std::string& rawLine, const RunContext& run) {
  // The line is expanded once before it is parsed, and parsing expands it again.
  std::string expanded = rawLine;
  run.VariableTable.Expand(expanded);
  const ScriptLine line = run.Parse(expanded);
  ComponentItem item;
  item.Caption = line.Field(4);
  item.ImageIndex = RequireInt(line.Field(3));
  item.SubItems = {kNotAvailable, line.Field(0), line.Field(5), "0", line.Field(6), line.Field(2),
                   line.Field(1), "0",           "0",           "0", "0",           "0",
                   expanded};
  return item;
}

// Reads the component's install section: its link flags and the bytes its copies take.
void MeasureComponent(ComponentItem& item, const ScriptIni& script, const RunContext& run,
                      const FileSizeFunction& fileSizeOf,
                      const std::array<ShortcutRow, 5>& shortcutRows) {
  std::vector<std::string> lines;
  script.ReadSection(item.Sub(SubValue::InstallSection), lines);
  int64_t size = 0;
  for (const std::string& text : lines) {
    const Command command = run.Parse(text).Word;
    if (command == Command::Link) {
      // The line as written: a folder variable counts wherever it appears, in any letter case.
      std::string lowered = LowerAscii(text);
      for (const ShortcutRow& row : shortcutRows)
        if (lowered.find(row.FolderVariable) != std::string::npos) item.Sub(row.LinkFlag) = "1";
    } else if (command == Command::CopyFile) {
      // Expanded once more before it is parsed again, as the list's own lines are.
      std::string expanded = text;
      run.VariableTable.Expand(expanded);
      size += fileSizeOf(run.Parse(expanded).Field(1));
    }
  }
  item.Sub(SubValue::SizeBytes) = std::to_string(size);
}

}  // namespace

void BuildComponentList(TMainForm& form, const ScriptIni& script, RunContext& run,
                        const FileSizeFunction& fileSizeOf) {
  std::vector<std::string> installLines;
  script.ReadSection("install", installLines);
  for (size_t i = 0; i < installLines.size(); ++i) {
    run.AtWork = {"install", i};
    form.ListView1.Add(ItemFromInstallLine(installLines[i], run));
  }
  run.AtWork = {};
  for (int i = 0; i < form.ListView1.Count(); ++i) {
    ComponentItem& item = form.ListView1.Edit(i);
    item.Checked = item.Sub(SubValue::TickedByDefault) == "1";
    MeasureComponent(item, script, run, fileSizeOf, form.ShortcutRows());
    if (!form.UninstallMode)
      item.Sub(SubValue::SizeText) = SizeToStr(item.Bytes(), form.Locale);
  }
  form.ListView1MouseDown();
}
