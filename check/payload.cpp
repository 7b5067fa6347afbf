/*
 * Checks copyfile sources in the setup folder against the files on disk. PayloadPath turns a split
 * field into a path, or into empty text that CheckPayload skips. The note on the assumed folder
 * comes first, at most once per script.
 */
#include "check/payload.h"

#include "base/text.h"
#include "script/command_table.h"
#include "system/platform/files.h"
#include "system/versions.h"

std::string PayloadPath(const ScriptUnderCheck& script, const std::string& field) {
  const std::string setupdir = ScriptUnderCheck::StandIn("$setupdir$");
  if (field.compare(0, setupdir.size(), setupdir) != 0) return "";
  const std::string rest = field.substr(setupdir.size());
  if (ScriptUnderCheck::HasVariable(rest)) return "";
  return script.Options().SetupFolder + rest;
}

void CheckPayload(const ScriptUnderCheck& script, Diagnostics& out) {
  // A folder given by the caller needs no note, so the loop then ends at once.
  bool noted = script.Options().SetupFolderGiven;
  for (const NumberedLine& line : script.File().ReaderLines()) {
    if (noted) break;
    // This searches the raw lines of the whole file, in any letter case, not just copyfile lines.
    if (LowerAscii(line.Text).find("$setupdir$") == std::string::npos) continue;
    const std::string folder = script.Options().SetupFolder;
    out.Note(line.Number, "$setupdir$ is taken as the script's folder (" +
                              (folder.empty() ? std::string(".") : folder) +
                              "); in a run it is the folder of the Orvanta executable, so the "
                              "payload must lie beside that (--setupdir checks another folder)");
    noted = true;
  }
  for (const CommandSection& section : script.CommandSections()) {
    // Section is null for a command section that has no lines to check.
    if (!section.Section) continue;
    for (const NumberedLine& line : section.Section->Lines) {
      const ScriptLine& parsed = script.Parsed(line);
      if (parsed.Word != Command::CopyFile) continue;
      const std::string source = PayloadPath(script, parsed.Field(CopyFileField::Source));
      if (source.empty()) continue;
      // The version is read only once the file is known to exist.
      if (!platform::FileExists(source))
        out.Error(line.Number, "the source " + source + " does not exist: the line copies nothing");
      else if (parsed.Field(CopyFileField::OverwriteRule) == "1" &&
               ReadVersionString(source, "FileVersion").empty())
        out.Warning(line.Number, "the source " + source +
                                     " has no version resource, so overwrite rule 1 never "
                                     "replaces a file already at the destination with it (versions "
                                     "that cannot be compared keep the file there); choose "
                                     "another rule");
    }
  }
}
