#pragma once
// The text of an uninstall log, built from strings alone so that its layout and the merge with an
// earlier log need no disk. The log is a setup script of its own: a [general] block that names the
// product and its folders, an [install] block with one line per component, and one uninstall
// section per component, every line ended by CR LF.
#include <string>
#include <vector>

#include "script/variables.h"

// What the [general] block of the log records.
struct UninstallLogHeader {
  std::string EntryName;       // name=
  std::string UserDefined;     // userdefined=
  std::string InstallFolder;   // definstdir=
  std::string ShortcutFolder;  // shortcutfolder=
  // The record of what the installations into the folder made (InstalledPaths::Lines), kept in a
  // section of its own between [general] and [install]; none when empty.
  std::vector<std::string> Installed;
};

// One component the log records: its [install] line, the lower-case name of its uninstall section
// and that section's lines.
struct RecordedComponent {
  std::string Line;
  std::string SectionName;
  std::vector<std::string> SectionLines;
};

// The lines of a text file as a string list loads them: a line ends at a CR, an LF or the pair.
std::vector<std::string> SplitTextLines(const std::string& text);

// Appends to `components` every component of the earlier log `earlierLines` whose uninstall
// section is not yet recorded there, in the earlier order, with its line as written and its
// section copied from the earlier log. The section name is field 6 of the line, split and expanded
// with `variables`.
void MergeEarlierComponents(std::vector<RecordedComponent>& components,
                            const std::vector<std::string>& earlierLines,
                            const TVariableTable& variables);

// The whole log: the header, the record of what was made, "[install]" with the component lines as they are (field 1 says
// whether a component starts ticked in the uninstall, as in the setup script), then each
// component's section.
std::string UninstallLogText(const UninstallLogHeader& header,
                             const std::vector<RecordedComponent>& components);

// The file bytes of the log text (UTF-8): Windows-1252, the setup script's own encoding, when it
// holds that code page's characters alone; else UTF-8 after the UTF-8 byte order mark, which the
// script reader takes as UTF-8, so the log reads back as it was written in either case.
std::string UninstallLogBytes(const std::string& text);
