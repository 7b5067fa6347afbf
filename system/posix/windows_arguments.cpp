/*
 * Scans the command line once, collecting an argument in current and storing it at an unquoted
 * blank or at the end.
 */
#include "system/posix/windows_arguments.h"

std::vector<std::string> SplitWindowsArguments(const std::string& commandLine) {
  std::vector<std::string> arguments;
  std::string current;
  // Kept apart from current being empty, so that "" yields an empty argument and a run of blanks
  // yields none.
  bool inArgument = false;
  bool quoted = false;
  size_t i = 0;
  while (i < commandLine.size()) {
    char c = commandLine[i];
    if ((c == ' ' || c == '\t') && !quoted) {
      if (inArgument) arguments.push_back(current);
      current.clear();
      inArgument = false;
      ++i;
      continue;
    }
    inArgument = true;
    if (c == '\\') {
      size_t run = 0;
      while (i < commandLine.size() && commandLine[i] == '\\') ++run, ++i;
      if (i < commandLine.size() && commandLine[i] == '"') {
        current.append(run / 2, '\\');
        // With three backslashes, one is kept and the quote is taken here as text; after an even
        // run the quote is left for the next pass, which toggles quoted.
        if (run % 2 == 1) {
          current.push_back('"');
          ++i;
        }
      } else {
        current.append(run, '\\');
      }
      continue;
    }
    if (c == '"') {
      if (quoted && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
        current.push_back('"');
        i += 2;
        continue;
      }
      quoted = !quoted;
      ++i;
      continue;
    }
    current.push_back(c);
    ++i;
  }
  if (inArgument) arguments.push_back(current);
  return arguments;
}
