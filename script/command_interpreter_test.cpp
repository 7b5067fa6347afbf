// Script lines against a temporary folder and a registry key of the test's own, on whichever
// backend is linked.
#include "script/command_interpreter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/script_error.h"
#include "system/file_operations.h"
#include "system/ini_values.h"
#include "system/platform/files.h"
#include "system/registry.h"
#include "tests/support/fake_application.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_registry_key.h"

namespace {

class Interpreter : public ::testing::Test {
 protected:
  void SetUp() override {
    run_.VariableTable.Set("$dir$", temp_.Folder());
    run_.VariableTable.Set("$key$", key_.Path());
  }

  // Parses and executes `line` as a run does, with no progress bar.
  std::string Execute(const std::string& line) { return ExecuteCommand(run_.Parse(line), run_); }

  std::string Read(const std::string& name) {
    std::string contents;
    platform::ReadFileContents(temp_.PathOf(name), contents);
    return contents;
  }

  TempFolder temp_;
  TestRegistryKey key_;
  FakeApplication app_;
  bool stop_ = false;
  RunContext run_{stop_};
};

TEST_F(Interpreter, WordsThatAreNoCommandAreTheResult) {
  const struct {
    const char* line;
    const char* result;
  } cases[] = {
      {"hello", "hello"},
      {" copyfile,a,b", " copyfile"},  // a leading blank makes it no command
      {"Hello,World", "Hello"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Execute(c.line), c.result) << c.line;
  EXPECT_EQ(Execute("$x$=hello"), "hello");
  EXPECT_EQ(run_.VariableTable.Get("$X$"), "hello");
  EXPECT_FALSE(stop_);
}

TEST_F(Interpreter, ALineIsExecutedAsTheVariablesAreWhenItRuns) {
  run_.VariableTable.Set("$name$", "first");
  const ScriptLine parsed = run_.Parse("$r$=createdir,$dir$$name$");
  run_.VariableTable.Set("$name$", "second");  // as a line between parsing and running may do
  RunContext& run = run_;
  EXPECT_EQ(ExecuteCommand(parsed, run), temp_.PathOf("second\\"));
  EXPECT_EQ(run_.VariableTable.Get("$r$"), temp_.PathOf("second\\"));
  EXPECT_TRUE(platform::DirectoryExists(temp_.PathOf("second")));
  EXPECT_FALSE(platform::DirectoryExists(temp_.PathOf("first")));
}

// The stop request and the copy's progress reach a command through the run that executes it.
TEST_F(Interpreter, CommandsReachTheRunThroughItsContext) {
  temp_.Write("src.bin", std::string(10000, 'x'));
  bool stop = false;
  int steps = 0;
  RunContext run(stop);
  run.VariableTable.Set("$dir$", temp_.Folder());
  run.CopyProgress = [&steps] { ++steps; };
  ExecuteCommand(run.Parse("copyfile,$dir$src.bin,$dir$dst.bin"), run);
  EXPECT_EQ(steps, 3);  // two whole blocks of 4096 bytes and the partial one
  ExecuteCommand(run.Parse("quit"), run);
  EXPECT_TRUE(stop);
  EXPECT_FALSE(stop_);
}

// A copy into the folder of the copy before it does not ask for the folder again; should the folder
// have gone meanwhile, behind the run's back, it is made again as for any copy.
TEST_F(Interpreter, ACopyIntoAFolderThatWentSinceTheLastCopyMakesItAgain) {
  temp_.Write("src.txt", "x");
  RunContext& run = run_;
  ExecuteCommand(run_.Parse("copyfile,$dir$src.txt,$dir$out\\a.txt"), run);
  ASSERT_EQ(Read("out\\a.txt"), "x");
  ExecuteCommand(run_.Parse("copyfile,$dir$src.txt,$dir$out\\b.txt"), run);
  EXPECT_EQ(Read("out\\b.txt"), "x");
  RemoveFolder(temp_.PathOf("out"), false);
  ASSERT_FALSE(platform::DirectoryExists(temp_.PathOf("out")));
  ExecuteCommand(run_.Parse("copyfile,$dir$src.txt,$dir$out\\c.txt"), run);
  EXPECT_EQ(Read("out\\c.txt"), "x");
  // A missing source still leaves its destination's folder made.
  RemoveFolder(temp_.PathOf("out"), false);
  ExecuteCommand(run_.Parse("copyfile,$dir$none.txt,$dir$out\\d.txt"), run);
  EXPECT_TRUE(platform::DirectoryExists(temp_.PathOf("out")));
}

TEST_F(Interpreter, QuitStopsAndClosesTheWindow) {
  EXPECT_EQ(Execute("$r$=Quit"), "Quit");
  EXPECT_TRUE(stop_);
  EXPECT_EQ(app_.closeRequests, 1);
  EXPECT_EQ(run_.VariableTable.Get("$r$"), "Quit");
}

TEST_F(Interpreter, FoldersAreCreatedAndRemoved) {
  const size_t slots = run_.VariableTable.Count();
  EXPECT_EQ(Execute("=CREATEDIR,$dir$a\\b"), temp_.PathOf("a\\b\\"));
  EXPECT_EQ(run_.VariableTable.Count(), slots);  // "=" with an empty name stores nothing
  EXPECT_TRUE(platform::DirectoryExists(temp_.PathOf("a\\b")));
  temp_.Write("a\\b\\f.txt", "x");
  EXPECT_EQ(Execute("deldir,$dir$a\\b"), temp_.PathOf("a\\b\\"));  // not empty: stays
  EXPECT_TRUE(platform::DirectoryExists(temp_.PathOf("a\\b")));
  Execute("deldir,$dir$a,0");  // the whole tree
  EXPECT_FALSE(platform::DirectoryExists(temp_.PathOf("a")));
}

// An installation records what its lines made; its uninstall's tree removal takes that and keeps
// what the user had in the folder, saying so in the status line and failing nothing.
TEST_F(Interpreter, ATreeRemovalTakesWhatTheInstallationMadeAndSaysWhatItKept) {
  temp_.Write("source.txt", "payload");
  CreateFolderPath(temp_.PathOf("Mine"));
  temp_.Write("Mine\\notes.txt", "the user's");
  InstalledPaths made;
  std::vector<std::string> told;
  RunContext& run = run_;
  run.Tell = [&told](const std::string& text) { told.push_back(text); };
  run.Made = &made;
  for (const char* line : {"createdir,$dir$Mine\\Data\\Deep", "copyfile,$dir$source.txt,$dir$Mine\\app.txt",
                           "copyfile,$dir$source.txt,$dir$Mine\\New\\b.txt",
                           "iniwrite,str,$dir$Mine\\app.ini,s,k,v"})
    ExecuteCommand(run_.Parse(line), run);
  EXPECT_FALSE(made.HasFolder(temp_.PathOf("Mine")));
  EXPECT_TRUE(made.HasFolder(temp_.PathOf("Mine\\Data")));
  EXPECT_TRUE(made.HasFolder(temp_.PathOf("Mine\\New")));
  EXPECT_TRUE(made.HasFile(temp_.PathOf("Mine\\app.ini")));
  EXPECT_TRUE(made.HasFile(temp_.PathOf("Mine\\New\\b.txt")));

  run.Made = nullptr;
  run.Installed = &made;
  ExecuteCommand(run_.Parse("deldir,$dir$Mine,0"), run);
  ExecuteCommand(run_.Parse("deldir,Q:\\,0"), run);  // a drive is never the product's

  EXPECT_TRUE(run_.Failures.empty());
  EXPECT_EQ(Read("Mine\\notes.txt"), "the user's");
  for (const char* gone : {"Mine\\app.txt", "Mine\\app.ini", "Mine\\New\\b.txt"})
    EXPECT_FALSE(platform::FileExists(temp_.PathOf(gone))) << gone;
  EXPECT_FALSE(platform::DirectoryExists(temp_.PathOf("Mine\\Data")));
  EXPECT_EQ(told, (std::vector<std::string>{
                      "Kept what the installation did not put in " + temp_.PathOf("Mine\\") +
                          ": notes.txt",
                      "Kept Q:\\: a folder of the system or of the user"}));
}

// What the lines will make is known before they run, so that the log written then already names
// it; what is there already is not the installation's.
TEST_F(Interpreter, WhatTheLinesWillMakeIsRecordedAheadOfTime) {
  temp_.Write("there.txt", "the user's");
  InstalledPaths made;
  for (const char* line : {"copyfile,x,$dir$App\\Sub\\a.txt", "copyfile,x,$dir$there.txt",
                           "link,$dir$Menu\\l.lnk,d,t,,,,0,1,", "createdir,$dir$Made\\",
                           "iniwrite,str,$dir$App\\b.ini,s,k,v", "iniwrite,str,win.ini,s,k,v",
                           "regwrite,str,HKCU\\X,v,1", "delfile,$dir$gone.txt"})
    RecordAheadOfTime(run_.Parse(line), made);
  InstalledPaths expected;
  for (const char* folder : {"App\\", "App\\Sub\\", "Menu\\", "Made\\"})
    expected.AddFolder(temp_.PathOf(folder));
  for (const char* file : {"App\\Sub\\a.txt", "Menu\\l.lnk", "App\\b.ini"})
    expected.AddFile(temp_.PathOf(file));
  EXPECT_EQ(made.Lines(), expected.Lines());
  EXPECT_FALSE(platform::DirectoryExists(temp_.PathOf("App")));  // nothing is made meanwhile
}

// The log an uninstall runs goes last, once the entry is gone: until then a line that deletes it,
// and the removals of the folders it lies in, leave it and its folders where they are.
TEST_F(Interpreter, TheRunningLogAndTheFoldersAroundItGoLast) {
  for (const bool recorded : {false, true}) {
    SCOPED_TRACE(recorded);
    CreateFolderPath(temp_.PathOf("App"));
    const std::string log = temp_.Write("App\\uninst.dat", "log");
    InstalledPaths installed;
    installed.AddFolder(temp_.PathOf("App"));
    installed.AddFile(log);
    RunContext run(stop_);
    run.VariableTable.Set("$dir$", temp_.Folder());
    run.RunningLog = log;
    if (recorded) run.Installed = &installed;
    const char* const lines[] = {"delfile,$dir$App\\uninst.dat", "deldir,$dir$App"};
    ExecuteCommand(run.Parse(recorded ? "deldir,$dir$APP\\,0" : lines[0]), run);
    if (!recorded) ExecuteCommand(run.Parse(lines[1]), run);
    EXPECT_TRUE(platform::FileExists(log));

    FinishRunningLog(run);

    EXPECT_FALSE(platform::FileExists(log));
    EXPECT_FALSE(platform::DirectoryExists(temp_.PathOf("App")));
    EXPECT_TRUE(run.Failures.empty());
  }
}

TEST_F(Interpreter, CopyFollowsTheOverwriteRule) {
  temp_.Write("src.txt", "new");
  const struct {
    const char* rule;
    bool destinationExists;
    MessageAnswer answer;
    bool copied;
    size_t questions;
  } cases[] = {
      {"", true, MessageAnswer::Yes, true, 0},
      {"0", true, MessageAnswer::Yes, true, 0},
      {"1", true, MessageAnswer::Yes, false, 0},  // no version resource: keep the destination
      {"1", false, MessageAnswer::Yes, true, 0},
      {"2", true, MessageAnswer::Yes, false, 0},
      {"2", false, MessageAnswer::Yes, true, 0},
      {"3", true, MessageAnswer::No, false, 1},
      {"3", true, MessageAnswer::Yes, true, 1},
      {"3", false, MessageAnswer::No, true, 0},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string name = "sub" + std::to_string(n++) + "\\dst.txt";
    if (c.destinationExists) {
      Execute("createdir,$dir$" + name.substr(0, name.find('\\')));
      temp_.Write(name, "old");
    }
    app_.messages.clear();
    app_.answers = {c.answer};
    const std::string line = "copyfile,$dir$src.txt,$dir$" + name + "," + c.rule;
    EXPECT_EQ(Execute(line), temp_.PathOf(name)) << line;
    EXPECT_EQ(Read(name), c.copied ? "new" : "old") << line;
    ASSERT_EQ(app_.messages.size(), c.questions) << line;
    if (c.questions) {
      EXPECT_EQ(app_.messages[0].text, "Overwrite file " + temp_.PathOf(name) + "?");
    }
  }
}

TEST_F(Interpreter, SharedCountsGoUpOnCopyAndDownOnDelete) {
  const std::string kSharedDlls = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
  temp_.Write("src.dll", "x");
  temp_.Write(key_.Unique() + ".dll", "old");
  const std::string destination = temp_.PathOf(key_.Unique() + ".dll");
  // Not copied (rule 2, the file exists), yet its count still rises.
  Execute("copyfile,$dir$src.dll," + destination + ",2,1");
  EXPECT_EQ(Read(key_.Unique() + ".dll"), "old");
  WriteRegistryValue(kSharedDlls, destination, int32_t{3}, vkInteger);
  Execute("delfile," + destination + ",1");
  EXPECT_EQ(ReadRegistryValue(kSharedDlls, destination, int32_t{0}, vkInteger), Variant(int32_t{2}));
  EXPECT_TRUE(platform::FileExists(destination));
  EXPECT_TRUE(app_.messages.empty());
  DeleteRegistryEntry(kSharedDlls, destination);
  Execute("delfile," + destination);
  EXPECT_FALSE(platform::FileExists(destination));
}

TEST_F(Interpreter, IniAndRegistryValuesByTypeWord) {
  const struct {
    const char* line;
    const char* result;
  } cases[] = {
      {"iniwrite,str,$dir$a.ini,s,name,Demo App", "Demo App"},
      {"iniread,str,$dir$a.ini,S,NAME,0", "Demo App"},
      {"iniwrite,int,$dir$a.ini,s,count,42", "42"},
      {"iniread,int,$dir$a.ini,s,count,0", "42"},
      {"iniwrite,xyz,$dir$a.ini,s,never,1", "1"},
      {"iniread,str,$dir$a.ini,s,never,0", ""},
      {"iniread,int,$dir$a.ini,s,missing,0", "0"},
      {"iniread,bol,$dir$a.ini,s,missing,0", "0"},
      {"iniread,str,$dir$a.ini,s,missing,0", ""},
      {"iniread,xyz,$dir$a.ini,s,name,0", ""},
      {"regwrite,str,$key$\\App,Path,C:\\App", "C:\\App"},
      {"regread,STR,$key$\\App,path,0", "C:\\App"},
      {"regwrite,int,$key$\\App,Count,-7", "-7"},
      {"regread,int,$key$\\App,Count,0", "-7"},
      {"regread,bol,$key$\\App,Missing,0", "0"},
      {"regwrite,str,$key$\\App,Tool,abc", "abc"},
      {"regread,str,$key$\\App,Tool,2,ABC,other", "abc"},  // equal but for case: kept
      {"regread,str,$key$\\App,Tool,1,ABC,other", "other"},
      {"regread,str,$key$\\App,Tool,7,abc,other", "abc"},  // no such mode: no comparison
      {"regdel,$key$\\App,Tool", "$key$\\App"},
      {"regread,str,$key$\\App,Tool,0", ""},
  };
  for (const auto& c : cases) {
    std::string expected = c.result;
    run_.VariableTable.Expand(expected);
    EXPECT_EQ(Execute(c.line), expected) << c.line;
  }
  EXPECT_TRUE(app_.messages.empty());
  EXPECT_FALSE(stop_);
}

TEST_F(Interpreter, AFailedComparisonShowsItsTextAndStops) {
  EXPECT_EQ(Execute("$ok$=regread,str,$key$\\Tool,Path,1,,missing,The tool is not installed.,1"),
            "missing");
  EXPECT_EQ(run_.VariableTable.Get("$ok$"), "missing");
  ASSERT_EQ(app_.messages.size(), 1u);
  EXPECT_EQ(app_.messages[0].kind, MessageKind::Error);
  EXPECT_EQ(app_.messages[0].text, "The tool is not installed.");
  EXPECT_TRUE(stop_);
}

TEST_F(Interpreter, ShellExecOfAMissingFileReportsAsTheLineAsks) {
  EXPECT_EQ(Execute("shellexec,$dir$none.exe,,Cannot start the tool.,1"),
            temp_.PathOf("none.exe"));
  ASSERT_EQ(app_.messages.size(), 1u);
  EXPECT_EQ(app_.messages[0].text, "Cannot start the tool.");
  EXPECT_TRUE(stop_);
}

TEST_F(Interpreter, FieldsThatMustBeNumbersEndTheRun) {
  const char* lines[] = {
      "link,$dir$Links\\a.lnk,Demo,$dir$a.exe,,$dir$,$dir$a.exe,,1,",  // empty icon index
      "link,$dir$Links\\a.lnk,Demo,$dir$a.exe,,$dir$,$dir$a.exe,0,1,x",
      "iniread,str,$dir$a.ini,s,k",  // no comparison mode
      "regread,str,$key$,v,",
      "iniwrite,int,$dir$a.ini,s,k,many",
      "$r$=regwrite,int,$key$,v,12abc",
  };
  for (const char* line : lines) EXPECT_THROW(Execute(line), FatalScriptError) << line;
  EXPECT_EQ(run_.VariableTable.Get("$r$"), "");  // a failed line stores nothing
  // What the link line did before its number failed stays done.
  EXPECT_TRUE(platform::DirectoryExists(temp_.PathOf("Links")));
}

TEST_F(Interpreter, LinkCreatesItsFolderAndFile) {
  temp_.Write("a.exe", "x");
  EXPECT_EQ(Execute("LINK,$dir$Menu\\Demo.lnk,Demo,$dir$a.exe,,$dir$,$dir$a.exe,0,0,"),
            "LINK");
  EXPECT_TRUE(platform::FileExists(temp_.PathOf("Menu\\Demo.lnk")));
}

}  // namespace
