/*
 * Runs SplitWindowsArguments over a table of command lines; a mismatch prints its line and the
 * remaining cases still run.
 */
#include "system/posix/windows_arguments.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitWindowsArguments, CutsAsWindowsStartUpCodeDoes) {
  using Args = std::vector<std::string>;
  // C++ escaping comes on top: the fourth line really has one backslash before its second quote,
  // so that quote is literal and the quoted part runs to the end.
  const struct {
    const char* line;
    Args expected;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"/s  C:\\App\\x.dll", {"/s", "C:\\App\\x.dll"}},
      {"\"C:\\Program Files\\App\\\" next", {"C:\\Program Files\\App\" next"}},
      {"\"C:\\Program Files\\App\\\\\" next", {"C:\\Program Files\\App\\", "next"}},
      {"a\\\\b \\\"q\\\"", {"a\\\\b", "\"q\""}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"one\"two three\"four", {"onetwo threefour"}},
      {"\"\"", {""}},
      {"\t-x\t", {"-x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitWindowsArguments(c.line), c.expected) << c.line;
}

}  // namespace
