#include "script/line_at_work.h"

#include "base/codepage.h"
#include "script/section_reader.h"
#include "system/platform/files.h"

std::string PlaceOfLine(const std::string& scriptPath, const LineAtWork& line) {
  if (line.Section.empty()) return "";
  // Read again only now, when a run has ended: the lines a run carries out keep no numbers.
  std::string text;
  if (!platform::ReadFileContents(scriptPath, text)) return "";
  const int number = ScriptText(TextOfFile(text)).LineNumber(line.Section, line.Index);
  return number ? scriptPath + ":" + std::to_string(number) : "";
}
