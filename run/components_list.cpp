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

// The bytes of the source a copyfile line is measured by: the line's text expanded once more
// before it is parsed again, as the list's own lines are. Where that gives the same fields (the
// text holds no "=", and its expansion neither "=" nor "$", the fields a full line drops
// included), the line as parsed already names it.
int64_t SizeOfSource(const ScriptLine& line, const RunContext& run,
                     const FileSizeFunction& fileSizeOf) {
  // A line that keeps no text of its own holds neither: its fields are its text. A line of 15
  // fields may have dropped some, which no look at its fields can vouch for.
  bool readsAlike = line.Written.find('=') == std::string::npos &&
                    line.Fields.size() < TCommandFields::kMaxFields;
  if (!line.Written.empty())
    for (const std::string& field : line.Fields)
      if (FindEither(field, '=', '$') != std::string::npos) readsAlike = false;
  if (readsAlike) return fileSizeOf(line.Field(CopyFileField::Source));
  std::string expanded = line.Text();
  run.VariableTable.Expand(expanded);
  return fileSizeOf(
      ParseLineWithoutReads(run.VariableTable, std::move(expanded)).Field(CopyFileField::Source));
}

// Reads the component's install section: its link flags and the bytes its copies take.
void MeasureComponent(ComponentItem& item, const ScriptIni& script, const RunContext& run,
                      const FileSizeFunction& fileSizeOf,
                      const std::array<ShortcutRow, 5>& shortcutRows) {
  std::vector<std::string> lines;
  script.ReadSection(item.InstallSection, lines);
  int64_t size = 0;
  for (std::string& text : lines) {
    // The line is handed over, not copied: a long one is held once more at most. It is looked at
    // here and let go, so what it read is not kept.
    const ScriptLine line = ParseLineWithoutReads(run.VariableTable, std::move(text));
    if (line.Word == Command::Link) {
      // The line as written: a folder variable counts wherever it appears, in any letter case.
      const std::string lowered = LowerAscii(line.Text());
      for (const ShortcutRow& row : shortcutRows)
        if (lowered.find(row.FolderVariable) != std::string::npos) item.Links.*row.LinkFlag = true;
    } else if (line.Word == Command::CopyFile) {
      size += SizeOfSource(line, run, fileSizeOf);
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
    MeasureComponent(item, script, run, fileSizeOf, form.ShortcutRows());
    if (!form.UninstallMode) item.SizeText = SizeToStr(item.SizeBytes, form.Locale);
  }
  form.SummariseComponents();
}
