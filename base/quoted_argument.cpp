/*
 * Builds the quoted form in one pass, holding back each run of backslashes until the next
 * character shows whether it must be doubled.
 */
#include "base/quoted_argument.h"

std::string QuotedArgument(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  // The closing quote comes next, so a trailing run is doubled too; otherwise its last backslash
  // would escape that quote.
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}
