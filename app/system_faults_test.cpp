// Whole runs of a small product whose writes meet a full disk or a file that another program holds,
// made to fail through the backend's fault seam: the run goes on past each failed write, shows it
// as one failed line of its transcript, ends with exit code 3, and leaves an uninstall log that
// takes away what the run made. Written once, run against either backend.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/exit_codes.h"
#include "app/process_entry.h"
#include "base/text.h"
#include "frontends/headless/headless_application.h"
#include "script/run_context.h"
#include "system/platform/fault_seam.h"
#include "system/platform/files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_registry_key.h"

namespace {

using platform::FaultPoint;

// The fault a test has chosen: writes at `point` on `target` meet `error`. A file write is chosen
// by its folder, as a copy writes under an in-progress name beside its destination first.
struct ChosenFault {
  FaultPoint point = FaultPoint::FileWrite;
  std::string target;
  SystemError error = SystemError::None;
};
ChosenFault chosen;

SystemError ChosenFailure(FaultPoint point, const std::string& target) {
  if (point != chosen.point) return SystemError::None;
  const std::string& compared = point == FaultPoint::FileWrite ? FolderPart(target) : target;
  return compared == chosen.target ? chosen.error : SystemError::None;
}

// Chooses the fault for as long as it lives.
class FaultsChosen {
 public:
  explicit FaultsChosen(const ChosenFault& fault) {
    chosen = fault;
    platform::ChooseFaults(ChosenFailure);
  }
  ~FaultsChosen() { platform::ChooseFaults(nullptr); }
};

struct RunResult {
  int exitCode;
  std::string failedLines;  // the transcript's failed lines, in order
};

// Runs the process headless with `arguments`, the wizard going on by itself.
RunResult RunHeadless(const std::vector<std::string>& arguments) {
  TMainForm form;
  TPrepareForm splash;
  RunContext run(form.StopRequested);
  std::string transcript;
  const std::vector<Response> noResponses;
  HeadlessApplication app(form, run.Failures, noResponses,
                          [&transcript](const std::string& line) { transcript += line; });
  RunResult result{RunProcessUnder(app, arguments, form, splash, run), ""};
  std::istringstream lines(transcript);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("failed\t", 0) == 0) result.failedLines += line + "\n";
  return result;
}

struct FaultCase {
  const char* name;
  FaultPoint point;
  const char* target;  // "@" stands for the installation folder; a file write's is a folder
  const char* command;
  const char* what;    // as the failed line names it; "@" as above, "#" for the test's key
};

// Each write of the product, and the uninstall log's own; each meets both failures.
const FaultCase kCases[] = {
    {"Copy", FaultPoint::FileWrite, "@Data\\", "copyfile", "@Data\\hello.txt"},
    {"RegistryValue", FaultPoint::RegistryWrite, "Path", "regwrite", "#,Path"},
    {"IniValue", FaultPoint::ProfileWrite, "@app.ini", "iniwrite", "@app.ini,settings,greeting"},
    {"Link", FaultPoint::LinkSave, "@Hello.lnk", "link", "@Hello.lnk"},
    {"UninstallLog", FaultPoint::FileWrite, "@", "uninstaller", "@uninst.dat"},
};

struct FailureKind {
  SystemError error;
  const char* reason;
};

// Each case by its name in test listings.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }
void PrintTo(const FailureKind& failure, std::ostream* out) { *out << failure.reason; }

const FailureKind kFailures[] = {
    {SystemError::DiskFull, "disk full"},
    {SystemError::InUse, "in use by another program"},
};

class SystemFaults : public testing::TestWithParam<std::tuple<FaultCase, FailureKind>> {
 protected:
  std::string Placed(std::string text) const {
    text = ReplaceAll(text, "@", installFolder);
    return ReplaceAll(text, "#", key.Path());
  }

  static std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  }

  // The product: a file copied into a folder of its own, a registry value, an INI value and a
  // link, all taken away again by its uninstall section.
  std::string WriteScript() {
    const std::string source = temp.Write("hello.txt", "Hello from the payload.\r\n");
    const std::vector<std::string> lines = {
        "[general]", "version=1", "name=" + product, "definstdir=" + installFolder,
        "uninstaller=1", "", "[install]", "0,1,0,0,Program,main,main_un", "", "[main]",
        "createdir,$instdir$Data", "copyfile," + source + ",$instdir$Data\\hello.txt",
        "regwrite,str," + key.Path() + ",Path,$instdir$",
        "iniwrite,str,$instdir$app.ini,settings,greeting,hello",
        "link,$instdir$Hello.lnk,Hello,$instdir$Data\\hello.txt,,,,0", "", "[main_un]",
        "delfile,$instdir$Data\\hello.txt", "deldir,$instdir$Data", "regdel," + key.Path() + ",",
        "delfile,$instdir$app.ini", "delfile,$instdir$Hello.lnk", "delfile,$instdir$uninst.dat",
        "deldir,$instdir$"};
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return temp.Write("setup.dat", text);
  }

  bool EntryRegistered() const {
    return RegistryKeyExists(0x80000002u, kUninstallList + product);
  }

  static constexpr char kUninstallList[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

  TempFolder temp;
  TestRegistryKey key;
  const std::string product = "Orvanta fault test " + key.Unique();
  const std::string installFolder = temp.PathOf("App\\");
};

TEST_P(SystemFaults, AFailedWriteShowsAndTheRunEndsWithFailuresAndUninstallsCleanly) {
  const auto& [fault, failure] = GetParam();
  const std::string script = WriteScript();
  RunResult installed;
  {
    FaultsChosen faults({fault.point, Placed(fault.target), failure.error});
    installed = RunHeadless({"-install", script});
  }
  EXPECT_EQ(installed.exitCode, kFailuresExitCode);
  EXPECT_EQ(installed.failedLines, std::string("failed\t") + fault.command + "\t" +
                                       Placed(fault.what) + "\t" + failure.reason + "\n");
  // Every other write happened.
  EXPECT_EQ(platform::FileExists(installFolder + "Data\\hello.txt"), fault.command != std::string("copyfile"));
  EXPECT_EQ(platform::FileExists(installFolder + "Hello.lnk"), fault.command != std::string("link"));

  const std::string log = installFolder + "uninst.dat";
  if (fault.command == std::string("uninstaller")) {
    // No log, so no entry that would start an uninstall of nothing.
    EXPECT_FALSE(platform::FileExists(log));
    EXPECT_FALSE(EntryRegistered());
    return;
  }
  EXPECT_TRUE(EntryRegistered());
  const RunResult uninstalled = RunHeadless({"-uninstall", log});
  EXPECT_EQ(uninstalled.exitCode, kFinishedExitCode) << uninstalled.failedLines;
  EXPECT_FALSE(platform::DirectoryExists(installFolder));
  EXPECT_FALSE(RegistryKeyExists(0x80000001u, key.SubKey()));
  EXPECT_FALSE(EntryRegistered());
}

INSTANTIATE_TEST_SUITE_P(
    WritesAndFailures, SystemFaults,
    testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kFailures)),
    [](const testing::TestParamInfo<SystemFaults::ParamType>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param).error == SystemError::DiskFull ? "DiskFull" : "InUse");
    });

}  // namespace
