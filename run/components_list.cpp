#include "run/components_list.h"

#include <utility>
#include <vector>

#include "base/text.h"
#include "script/command_table.h"
#include "script/component_line.h"
#include "script/script_error.h"
#include "wizard/size_text.h"

namespace {

ComponentItem ItemFromInstallLine(const std::string& rawLine, const RunContext& run) {
  // The line is expanded once before it is parsed, and parsing expands it again.
  std::string expanded = rawLine;
  run.VariableTable.Expand(expanded);
  const ScriptLine line = ParseLineWithoutReads(run.VariableTable, expanded);
  ComponentItem item;
  item.Caption = line.Field(ComponentField::Caption);
  item.ImageIndex = RequireInt(line.Field(ComponentField::IconIndex));
  item.Mandatory = line.Field(ComponentField::Mandatory) == "1";
  item.TickedByDefault = line.Field(ComponentField::TickedByDefault) == "1";
  item.InstallSection = line.Field(ComponentField::InstallSection);
  item.UninstallSection = line.Field(ComponentField::UninstallSection);
  item.SpareField = line.Field(ComponentField::Spare);
  item.SourceLine = std::move(expanded);
  return item;
}

// Reads the component's install section: its link flags and the bytes its copies take.
void MeasureComponent(ComponentItem& item, size_t component, const ScriptIni& script,
                      const RunContext& run, const FileSizeFunction& fileSizeOf,
                      const std::array<ShortcutRow, 5>& shortcutRows) {
  std::vector<std::string> lines;
  script.ReadSection(item.InstallSection, lines);
  int64_t size = 0;
  for (size_t line = 0; line < lines.size(); ++line) {
    std::string& text = lines[line];
    // Of most lines only their command is looked at: the rest is not split.
    const Command word = CommandNamed(SplitField(run.VariableTable, text, 0));
    if (word == Command::Link) {
      // The line as written: a folder variable counts wherever it appears, in any letter case.
      const std::string lowered = LowerAscii(text);
      for (const ShortcutRow& row : shortcutRows)
        if (lowered.find(row.FolderVariable) != std::string::npos) item.Links.*row.LinkFlag = true;
    } else if (word == Command::CopyFile) {
      // The source of a copy is read from the line expanded once before it is split, as the
      // list's own lines are.
      run.VariableTable.Expand(text);
      size += fileSizeOf(
          component, line,
          SplitField(run.VariableTable, text, static_cast<size_t>(CopyFileField::Source)));
    }
  }
  item.SizeBytes = size;
}

}  // namespace

void BuildComponentList(TMainForm& form, const ScriptIni& script, RunContext& run,
                        const FileSizeFunction& fileSizeOf) {
  std::vector<std::string> installLines;
  script.ReadSection("install", installLines);
  for (size_t i = 0; i < installLines.size(); ++i) {
    run.AtWork = {"install", i};
    form.ComponentList.Add(ItemFromInstallLine(installLines[i], run));
  }
  run.AtWork = {};
  for (int i = 0; i < form.ComponentList.Count(); ++i) {
    ComponentItem& item = form.ComponentList.Edit(i);
    item.Checked = item.TickedByDefault;
    MeasureComponent(item, static_cast<size_t>(i), script, run, fileSizeOf, form.ShortcutRows());
    if (!form.UninstallMode) item.SizeText = SizeToStr(item.SizeBytes, form.Locale);
  }
  form.SummariseComponents();
}
