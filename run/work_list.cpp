/*
 * Gathers the script lines a run will execute and supplies the figures and texts that show its
 * progress. CollectWorkList walks the ticked components in list order, parses their section lines
 * and adds up the blocks to copy, keeping run.AtWork on the current line so that an error leaves
 * its place there. ProgressMaximum turns the counts of lines and blocks into a bar length, and
 * StatusTextFor words a parsed line for display.
 */
#include "run/work_list.h"

#include <limits>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "run/held_text.h"
#include "run/source_sizes.h"
#include "script/command_table.h"
#include "script/script_error.h"
#include "system/file_operations.h"

namespace {

// A link line into a shortcut location the user cleared.
bool LinkToClearedLocation(const std::string& rawLine, TMainForm& form) {
  // Only the line is lower-cased, so a row's FolderVariable has to be in lower case to match.
  const std::string lowered = LowerAscii(rawLine);
  for (const ShortcutRow& row : form.ShortcutRows())
    if (lowered.find(row.FolderVariable) != std::string::npos && !row.CheckBox->Checked())
      return true;
  return false;
}

}  // namespace

CollectedWork CollectWorkList(const ScriptIni& script, TMainForm& form, RunContext& run,
                             SourceSizes& sizes) {
  const bool uninstall = form.UninstallMode;
  CollectedWork work;
  std::vector<std::string> lines;
  const size_t limit = HeldTextLimit(script);
  // Runs on across all components: the limit holds for the whole list, not for one section.
  size_t held = 0;
  const std::vector<ComponentItem>& items = form.ComponentList.Items();
  for (size_t component = 0; component < items.size(); ++component) {
    const ComponentItem& item = items[component];
    if (!item.Checked) continue;
    const std::string& section = uninstall ? item.UninstallSection : item.InstallSection;
    script.ReadSection(section, lines);
    // A line too long to hold ends the run at its place, which is set here without a copy of
    // the section's name for every line.
    run.AtWork.Section = section;
    for (size_t i = 0; i < lines.size(); ++i) {
      run.AtWork.Index = i;
      ScriptLine line = run.Parse(std::move(lines[i]));
      // Skipped before anything is counted, so the line adds neither held bytes nor blocks. Its
      // index is still used up, and the recorded places keep the line's true position in the
      // section.
      if (!uninstall && line.Word == Command::Link && LinkToClearedLocation(line.Text(), form))
        continue;
      held += line.HeldBytes();
      if (held > limit)
        throw FatalScriptError("The lines to run would hold more than " + std::to_string(limit) +
                               " bytes.");
      // The division drops the remainder for each file separately: a source of 10000 bytes adds 2
      // blocks, one of 4095 bytes adds none.
      if (line.Word == Command::CopyFile)
        work.Blocks += sizes.Of(component, i, line.Field(CopyFileField::Source)) / kCopyBlockSize;
      work.Lines.push_back(std::move(line));
      // Pushed together with the line, so that the same index finds a line and its place.
      work.Places.push_back({section, i});
    }
  }
  // Reached only when collecting succeeds; after a throw the place stays set.
  run.AtWork = {};
  return work;
}

int ProgressMaximum(size_t lines, int64_t blocks) {
  // Widened before multiplying, so the product cannot overflow an int: 10 lines and 25 blocks give
  // 1525, while 20000000 lines give 3000000000, which is then cut to the largest int.
  const int64_t units = static_cast<int64_t>(lines) * kUnitsPerLine + blocks;
  return static_cast<int>(std::min<int64_t>(units, std::numeric_limits<int>::max()));
}

namespace {

// "<before><the file name of path><after>", made in one piece: a status is made for every line.
std::string AroundFileName(std::string_view before, const std::string& path,
                           std::string_view after) {
  const std::string name = FileNamePart(path);
  std::string text;
  text.reserve(before.size() + name.size() + after.size());
  text.append(before).append(name).append(after);
  return text;
}

}  // namespace

std::string StatusTextFor(const ScriptLine& line) {
  switch (line.Word) {
    case Command::CopyFile:
      return AroundFileName("Creating file '", line.Field(CopyFileField::Destination), "'...");
    case Command::Link: return "Creating Shell Links...";
    case Command::ShellExec: return "Executing external program...";
    case Command::DelFile:
      return AroundFileName("Deleting file '", line.Field(DelFileField::File), "'...");
    case Command::RegDel: return "Deleting Registry Keys...";
    case Command::DelDir: return "Deleting folders...";
    case Command::CreateDir: return "Creating folders...";
    case Command::RegWrite: return "Creating Registry Keys...";
    case Command::RegRead: return "Reading Registry Keys...";
    case Command::None:
    case Command::Quit:
    case Command::IniWrite:
    case Command::IniRead: break;
  }
  return std::string();
}
