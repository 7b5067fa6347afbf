// End-to-end scenarios: each folder beside this file is one setup run through the built executable,
// with its script and payload beside a copy of the executable, and its expected outcome after the
// installation and again after the uninstall (the format is in README.md here).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "base/text.h"
#include "base/version.h"
#include "run/uninstall_entry.h"
#include "system/file_operations.h"
#include "system/ini_values.h"
#include "system/platform/files.h"
#include "system/registry.h"
#include "tests/e2e/packing.h"
#include "tests/support/shell_command.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string kScenarios = ORVANTA_E2E_SCENARIOS;

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// What a run wrote to standard error, without the notice that it waited for another run: the
// tests share one machine and run side by side, so any run may have to wait its turn.
std::string WithoutWaitNotice(const std::string& said) {
  std::string kept;
  for (const std::string& line : LinesOf(said))
    if (line.rfind("orvanta: another installation or uninstall is running", 0) != 0)
      kept += line + "\n";
  return kept;
}

std::string ReadScenarioFile(const std::string& scenario, const std::string& name) {
  std::string contents;
  platform::ReadFileContents(kScenarios + scenario + "\\" + name, contents);
  return contents;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The contents of a payload file made by the test: "<N> MiB" is that many mebibytes of one letter
// (large files are not checked in).
std::string GeneratedContents(const std::string& size) {
  const size_t unit = size.find(" MiB");
  EXPECT_TRUE(unit != std::string::npos && unit + 4 == size.size()) << size;
  return std::string(static_cast<size_t>(std::atoi(size.c_str())) << 20, 'x');
}

// How a scenario's setup ships: as a folder, the executable beside its files, or as one executable
// that carries them packed.
enum class Shipping { Folder, Packed };

// True when the scenario's setup has a script, without which there is nothing to pack.
bool HasScript(const std::string& scenario) {
  for (const std::string& line : LinesOf(ReadScenarioFile(scenario, "payload.lst")))
    if (line == "install.dat") return true;
  return false;
}

// One scenario's setup folder: the executable and the payload side by side, or the packed
// executable alone, the setup folder written as "$setupdir$" in the expectations.
class SetupFolder {
 public:
  SetupFolder(const std::string& scenario, Shipping shipping) : scenario_(scenario) {
    const TempFolder& files = shipping == Shipping::Folder ? temp_ : packedFiles_;
    if (shipping == Shipping::Folder) {
      const std::string command = std::string(ORVANTA_COPY_COMMAND) + " \"" + ORVANTA_EXECUTABLE +
                                  "\" \"" + CommandPathOf(temp_.Folder()) + "\" >" +
                                  CommandPathOf(temp_.PathOf("copy.out"));
      EXPECT_EQ(RunShellCommand(command), 0) << command;
      platform::RemoveFile(temp_.PathOf("copy.out"));
    }
    WriteFiles(scenario, files, temp_);
    if (shipping == Shipping::Packed) PackSetup(files.Folder(), temp_.PathOf(ExecutableName()));
  }

  static void WriteFiles(const std::string& scenario, const TempFolder& into,
                         const TempFolder& beside) {
    for (const std::string& line : LinesOf(ReadScenarioFile(scenario, "payload.lst"))) {
      const size_t space = line.find(' ');
      const std::string name = line.substr(0, space);
      std::string contents;
      if (space != std::string::npos)
        contents = GeneratedContents(line.substr(space + 1));
      else
        EXPECT_TRUE(platform::ReadFileContents(kScenarios + scenario + "\\" + name, contents)) << name;
      // A name with a folder stands for what a user had in that folder before the installation:
      // it lies beside the setup, packed or not.
      const TempFolder& place = name.find('\\') == std::string::npos ? into : beside;
      CreateFolderPath(FolderPart(place.PathOf(name)));
      EXPECT_TRUE(platform::WriteFileContents(place.PathOf(name), contents)) << name;
    }
  }

  std::string Expand(const std::string& text) const {
    return ReplaceAll(ReplaceAll(text, "$setupdir$", temp_.Folder()), "$today$", TodayAsYyyymmdd());
  }

  // Runs the copied executable with `arguments` and the responses of `step` ("install", "install2"
  // or "uninstall"), and checks the exit code, the transcript and the machine against that step's
  // expectations.
  void RunStep(const std::string& step, std::string arguments) {
    SCOPED_TRACE(scenario_ + ": " + step);
    // The setup folder as the command interpreter takes paths.
    for (const std::string& line : LinesOf(ReadScenarioFile(scenario_, step + ".arguments")))
      arguments += (arguments.empty() ? "" : " ") +
                   ReplaceAll(line, "$setupdir$", CommandPathOf(temp_.Folder()));
    // A silent run needs no ORVANTA_UI: the switch alone must keep the window away.
    const bool silent = arguments.find("-silent") != std::string::npos;
    const std::string responses =
        temp_.Write(step + ".responses", ReadScenarioFile(scenario_, step + ".responses"));
    const std::string output = temp_.PathOf(step + ".out");
    const std::string errors = temp_.PathOf(step + ".err");
    // The environment for the executable alone: a POSIX shell's assignments before the command,
    // the Windows command interpreter's "set" commands before it.
    const std::string environment =
        ORVANTA_POSIX_SHELL
            ? (silent ? "" : "ORVANTA_UI=headless ") + std::string("ORVANTA_RESPONSES=\"") +
                  CommandPathOf(responses) + "\" "
            : (silent ? "" : "set ORVANTA_UI=headless&& ") + std::string("set \"ORVANTA_RESPONSES=") +
                  responses + "\" && ";
    const std::string command = environment + "\"" + CommandPathOf(temp_.PathOf(ExecutableName())) +
                                "\" " + arguments + " >\"" + CommandPathOf(output) + "\" 2>\"" +
                                CommandPathOf(errors) + "\"";
    const int status = RunShellCommand(command);
    const int exitCode = status >= 256 ? status >> 8 : status;
    std::string transcript;
    platform::ReadFileContents(output, transcript);
    transcript = ReplaceAll(ReplaceAll(transcript, "\r", ""), temp_.Folder(), "$setupdir$");
    EXPECT_EQ(transcript, ReadScenarioFile(scenario_, step + ".transcript"));
    // What the run said on standard error, where the scenario says what that must be.
    const std::string expectedErrors = ReadScenarioFile(scenario_, step + ".stderr");
    if (!expectedErrors.empty()) {
      std::string said;
      platform::ReadFileContents(errors, said);
      EXPECT_EQ(ReplaceAll(WithoutWaitNotice(said), temp_.Folder(), "$setupdir$"), expectedErrors);
    }
    for (const std::string& line : LinesOf(ReadScenarioFile(scenario_, step + ".expect")))
      CheckExpectation(line, exitCode, transcript);
  }

 private:
  // The runs that a -log file holds, each from its started line on, its setup folder written as
  // in the transcripts.
  std::vector<std::vector<std::string>> RunsInLog(const std::string& path) const {
    std::string text;
    EXPECT_TRUE(platform::ReadFileContents(path, text)) << path;
    std::vector<std::vector<std::string>> runs;
    for (const std::string& line : LinesOf(ReplaceAll(text, temp_.Folder(), "$setupdir$"))) {
      if (line.rfind("started\t", 0) == 0) runs.emplace_back();
      if (runs.empty()) ADD_FAILURE() << "a line before the first started line: " << line;
      else runs.back().push_back(line);
    }
    return runs;
  }

  // The file holds `count` runs, the last of them this step's: a started line with the time, the
  // version and the command line, then the transcript, line for line.
  void CheckRunLog(const std::string& path, const std::string& count,
                   const std::string& transcript) const {
    const std::vector<std::vector<std::string>> runs = RunsInLog(path);
    ASSERT_EQ(std::to_string(runs.size()), count);
    const std::vector<std::string>& last = runs.back();
    const std::vector<std::string> started = Split(last.front(), '\t');
    ASSERT_EQ(started.size(), 4u) << last.front();
    EXPECT_EQ(started[1].size(), 20u) << "YYYY-MM-DDTHH:MM:SSZ: " << started[1];
    EXPECT_EQ(started[2], "Orvanta " ORVANTA_VERSION_TEXT);
    EXPECT_NE(started[3].find("-log"), std::string::npos) << started[3];
    EXPECT_EQ(std::vector<std::string>(last.begin() + 1, last.end()), LinesOf(transcript));
  }

  static std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
      if (c == separator) parts.emplace_back();
      else parts.back() += c;
    }
    return parts;
  }

  void CheckExpectation(const std::string& line, int exitCode, const std::string& transcript) const {
    SCOPED_TRACE(line);
    const size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : Expand(line.substr(space + 1));
    const size_t equals = rest.find(" = ");
    const std::string subject = rest.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : rest.substr(equals + 3);
    const size_t lastComma = subject.rfind(',');
    if (word == "exit") {
      EXPECT_EQ(std::to_string(exitCode), rest);
    } else if (word == "file" || word == "nofile") {
      EXPECT_EQ(platform::FileExists(rest), word == "file");
    } else if (word == "dir" || word == "nodir") {
      EXPECT_EQ(platform::DirectoryExists(rest), word == "dir");
    } else if (word == "reg" || word == "noreg") {
      const std::string missing = "<missing>";
      EXPECT_EQ(VariantToText(ReadRegistryValue(subject.substr(0, lastComma),
                                                subject.substr(lastComma + 1), missing, vkString)),
                word == "reg" ? value : missing);
    } else if (word == "dword") {
      EXPECT_EQ(VariantToText(ReadRegistryValue(subject.substr(0, lastComma),
                                                subject.substr(lastComma + 1), "<missing>",
                                                vkInteger)),
                value);
    } else if (word == "size") {
      EXPECT_EQ(std::to_string(FileSizeOf(subject)), value);
    } else if (word == "lastline") {
      std::string contents;
      EXPECT_TRUE(platform::ReadFileContents(subject, contents));
      const std::vector<std::string> lines = LinesOf(contents);
      EXPECT_EQ(lines.empty() ? "" : lines.back(), value);
    } else if (word == "runlog") {
      CheckRunLog(subject, value, transcript);
    } else if (word == "ini") {
      const size_t firstComma = subject.find(',');
      const size_t secondComma = subject.find(',', firstComma + 1);
      EXPECT_EQ(VariantToText(ReadIniValue(subject.substr(0, firstComma),
                                           subject.substr(firstComma + 1, secondComma - firstComma - 1),
                                           subject.substr(secondComma + 1), "<missing>", vkString)),
                value);
    } else if (word != "log" && word != "quiet" && !word.empty()) {
      ADD_FAILURE() << "no such expectation";
    }
  }

  std::string scenario_;
  TempFolder temp_;
  TempFolder packedFiles_;  // what a packed setup carries
};

// The arguments of the scenario's uninstall: "-uninstall" and the log its "log" line names, or
// those of the quiet uninstall command of the entry its "quiet" line names (what follows the
// uninstaller's quoted path); "" when the scenario has no uninstall.
std::string UninstallArguments(const std::string& scenario, const SetupFolder& setup) {
  for (const std::string& line : LinesOf(ReadScenarioFile(scenario, "uninstall.expect"))) {
    if (line.rfind("log ", 0) == 0) return "-uninstall \"" + setup.Expand(line.substr(4)) + "\"";
    if (line.rfind("quiet ", 0) == 0) {
      const std::string command = VariantToText(
          ReadRegistryValue(line.substr(6), "QuietUninstallString", std::string(), vkString));
      const size_t afterProgram = command.find('"', 1);
      EXPECT_NE(afterProgram, std::string::npos) << command;
      return afterProgram == std::string::npos ? "" : command.substr(afterProgram + 2);
    }
  }
  return "";
}

// Every scenario runs as a folder setup and again packed, with the same transcripts and the same
// machine afterwards.
class EndToEnd : public testing::TestWithParam<std::tuple<const char*, Shipping>> {};

TEST_P(EndToEnd, InstallsAndUninstallsAsExpected) {
  const std::string scenario = std::get<0>(GetParam());
  const Shipping shipping = std::get<1>(GetParam());
  if (shipping == Shipping::Packed && !HasScript(scenario))
    GTEST_SKIP() << "a setup without a script is nothing to pack";
  SetupFolder setup(scenario, shipping);
  setup.RunStep("install", "");
  if (!ReadScenarioFile(scenario, "install2.expect").empty()) setup.RunStep("install2", "");
  const std::string uninstall = UninstallArguments(scenario, setup);
  if (!uninstall.empty()) setup.RunStep("uninstall", uninstall);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, EndToEnd,
    testing::Combine(testing::Values("full", "cancel_on_page", "no_component", "usage", "version_2",
                                     "bad_icon_index", "quit_in_initialization",
                                     "quit_in_finalization", "partial_uninstall",
                                     "overinstall_merge", "cancel_during_copy",
                                     "failed_operations", "silent", "silent_usage",
                                     "answers_in_run", "unticked_in_log", "windows_names",
                                     "code_page_names", "utf8_script",
                                     "endless_value", "user_folder_kept", "log_missing",
                                     "silent_missing_log", "silent_run_log", "shared_overinstall",
                                     "missing_script"),
                     testing::Values(Shipping::Folder, Shipping::Packed)),
    [](const testing::TestParamInfo<std::tuple<const char*, Shipping>>& info) {
      return std::string(std::get<0>(info.param)) +
             (std::get<1>(info.param) == Shipping::Packed ? "_packed" : "");
    });

}  // namespace
