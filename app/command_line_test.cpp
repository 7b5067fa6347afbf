/*
 * Runs tables of command lines through both functions and checks the usage text by its length and
 * its two ends. No real file is needed: ChooseScript asks a lambda that answers from a fixed set
 * of paths. TakeTrailingSwitches is judged by what it returns and also by what it leaves in the
 * list.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct ChoiceCase {
  const char* name;
  std::vector<std::string> arguments;
  bool defaultExists;
  RunMode mode;
  const char* script;
  const char* missing = "";  // the named script the default stands in for
};

// The rows with three arguments name my.dat, which exists, yet their count alone sends them to the
// default script: Usage without one, Install with one, and no missing script noted.
TEST(ChooseScript, PicksModeAndScriptFromTheArguments) {
  const std::string kDefault = "C:\\Setup\\install.dat";
  const ChoiceCase cases[] = {
      {"no arguments, default there", {}, true, RunMode::Install, "C:\\Setup\\install.dat"},
      {"no arguments, no default", {}, false, RunMode::Usage, ""},
      {"install", {"-install", "my.dat"}, false, RunMode::Install, "my.dat"},
      {"switch in any case", {"-INSTALL", "my.dat"}, false, RunMode::Install, "my.dat"},
      {"uninstall", {"-UnInstall", "C:\\App\\uninst.dat"}, false, RunMode::Uninstall,
       "C:\\App\\uninst.dat"},
      {"missing script falls back", {"-install", "gone.dat"}, true, RunMode::Install,
       "C:\\Setup\\install.dat", "gone.dat"},
      {"missing log falls back too", {"-uninstall", "gone.dat"}, true, RunMode::Install,
       "C:\\Setup\\install.dat", "gone.dat"},
      {"missing script, no default", {"-install", "gone.dat"}, false, RunMode::Usage, ""},
      {"unknown switch, existing file", {"-setup", "my.dat"}, true, RunMode::Usage, ""},
      {"one argument", {"-install"}, true, RunMode::Install, "C:\\Setup\\install.dat"},
      {"three arguments", {"-install", "my.dat", "x"}, false, RunMode::Usage, ""},
      {"three arguments, default there", {"-uninstall", "my.dat", "x"}, true, RunMode::Install,
       "C:\\Setup\\install.dat"},
  };
  // gone.dat is left out on purpose, which makes it the missing script of the rows that name it.
  const std::set<std::string> existing = {"my.dat", "C:\\App\\uninst.dat"};
  for (const ChoiceCase& c : cases) {
    // The default path exists only in the rows that say so, which lets one set of files serve the
    // whole table.
    auto exists = [&](const std::string& path) {
      return existing.count(path) > 0 || (c.defaultExists && path == kDefault);
    };
    ScriptChoice choice = ChooseScript(c.arguments, kDefault, exists);
    EXPECT_EQ(choice.mode, c.mode) << c.name;
    EXPECT_EQ(choice.scriptPath, c.script) << c.name;
    EXPECT_EQ(choice.missingScript, c.missing) << c.name;
  }
}

// With two logs, the first pass takes b.log and leaves -log a.log; the next finds the log already
// taken and stops there.
TEST(TakeTrailingSwitches, TakesSilentAndLogBehindTheUsualArgumentsOnly) {
  const struct {
    std::vector<std::string> arguments;
    bool silent;
    const char* log;
    // What must be left for ChooseScript, in the same order and letter case.
    std::vector<std::string> rest;
  } cases[] = {
      {{"-silent"}, true, "", {}},
      {{"-install", "x.dat", "-SILENT"}, true, "", {"-install", "x.dat"}},
      {{"-uninstall", "C:\\App\\uninst.dat", "-Silent"}, true, "",
       {"-uninstall", "C:\\App\\uninst.dat"}},
      {{"-silent", "-install", "x.dat"}, false, "", {"-silent", "-install", "x.dat"}},
      {{"-install", "-silent.dat"}, false, "", {"-install", "-silent.dat"}},
      {{}, false, "", {}},
      {{"-install", "x.dat", "-log", "C:\\setup log.txt"}, false, "C:\\setup log.txt",
       {"-install", "x.dat"}},
      {{"-install", "x.dat", "-silent", "-LOG", "run.log"}, true, "run.log", {"-install", "x.dat"}},
      {{"-install", "x.dat", "-log", "run.log", "-silent"}, true, "run.log", {"-install", "x.dat"}},
      {{"-log", "run.log"}, false, "run.log", {}},
      // A log switch without its file is no switch: the command line stays as the user wrote it.
      {{"-install", "x.dat", "-log"}, false, "", {"-install", "x.dat", "-log"}},
      {{"-install", "x.dat", "-log", ""}, false, "", {"-install", "x.dat", "-log", ""}},
      // The log counts once; a second one is an ordinary argument. A second -silent (added to a
      // quiet uninstall command) changes nothing.
      {{"-log", "a.log", "-log", "b.log"}, false, "b.log", {"-log", "a.log"}},
      {{"-uninstall", "u.dat", "-silent", "-log", "a.log", "-silent"}, true, "a.log",
       {"-uninstall", "u.dat"}},
      // Switches in front of the usual arguments are not taken.
      {{"-log", "a.log", "-install", "x.dat"}, false, "", {"-log", "a.log", "-install", "x.dat"}},
  };
  // Each case is copied, because the call shortens its argument list and the table is const.
  for (auto c : cases) {
    const TrailingSwitches taken = TakeTrailingSwitches(c.arguments);
    EXPECT_EQ(taken.silent, c.silent) << c.log;
    EXPECT_EQ(taken.logPath, c.log);
    EXPECT_EQ(c.arguments, c.rest) << c.log;
  }
}

TEST(ChooseScript, UsageTextIsExact) {
  const std::string text = kUsageText;
  // 53 characters for the first line with its spaces and two returns, 7 for the Usage line, 25 for
  // -install and 27 for -uninstall.
  EXPECT_EQ(text.size(), 112u);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.substr(0, 53), "Orvanta cannot be executed without parameters.     \r\r");
  EXPECT_EQ(text.substr(text.size() - 27), "   -uninstall <scriptname>\r");
}

}  // namespace
