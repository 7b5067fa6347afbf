// The built executable as a process: its exit code and the transcript on its standard output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "system/platform.h"
#include "tests/support/temp_folder.h"

namespace {

struct ProcessResult {
  int exitCode;
  std::string transcript;
};

// Runs the executable headless (ORVANTA_EXECUTABLE, as the platform's command interpreter names
// it) with `arguments`; its standard output goes to `outputName` in the current folder. Headless
// is asked for explicitly, as a test may run on a desktop where the window would be chosen.
ProcessResult RunOrvanta(const std::string& arguments, const std::string& outputName) {
  const std::string headless =
      ORVANTA_POSIX_SHELL ? "ORVANTA_UI=headless " : "set ORVANTA_UI=headless&& ";
  const std::string command =
      headless + std::string(ORVANTA_EXECUTABLE) + " " + arguments + " >" + outputName;
  const int status = std::system(command.c_str());
  // A POSIX shell's status carries the exit code in its second byte, Windows' command interpreter
  // gives the exit code itself; exit codes here are below 256.
  ProcessResult result{status >= 256 ? status >> 8 : status, ""};
  std::string output;
  platform::ReadFileContents(outputName, output);
  platform::RemoveFile(outputName);
  // Windows writes text lines to standard output with CR LF; no field holds a raw CR.
  for (char c : output)
    if (c != '\r') result.transcript += c;
  return result;
}

TEST(OrvantaProcess, WithoutAScriptShowsTheUsageMessageAndEndsUnfinished) {
  ProcessResult run = RunOrvanta("-install \"no such script.dat\"", "orvanta_usage.out");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.transcript,
            "message\twarning\tWarning\tOrvanta cannot be executed without parameters.     "
            "%0D%0DUsage:%0D   -install <scriptname>%0D   -uninstall <scriptname>%0D\tok\n"
            "exit\t2\n");
}

TEST(OrvantaProcess, RunsAScriptToTheEndOrFailsOnItsVersion) {
  struct Case {
    const char* version;
    int exitCode;
    const char* lastLines;
  } const cases[] = {
      {"1", 0, "status\tFinalize installation...\npage\t8\tCongratulations\nexit\t0\n"},
      {"2", 1, "message\terror\tError\tInvalid script file version!\tok\nexit\t1\n"},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    const std::string script = temp.Write(
        "setup.dat", std::string("[general]\r\nversion=") + c.version + "\r\nname=Tiny\r\n" +
                         "definstdir=" + temp.Folder() + "\r\n\r\n[install]\r\n0,1,0,0,Files,f,f\r\n"
                         "\r\n[f]\r\ncreatedir,$instdir$Made\r\n");
    ProcessResult run = RunOrvanta("-install \"" + script + "\"", "orvanta_run.out");
    EXPECT_EQ(run.exitCode, c.exitCode) << c.version;
    const std::string tail = c.lastLines;
    EXPECT_EQ(run.transcript.substr(run.transcript.size() - std::min(tail.size(), run.transcript.size())),
              tail)
        << run.transcript;
    EXPECT_EQ(platform::DirectoryExists(temp.PathOf("Made")), c.exitCode == 0) << c.version;
  }
}

TEST(OrvantaProcess, UninstallsWhatAnInstallationLogged) {
  TempFolder temp;
  const std::string name = "Orvanta process test " + temp.Folder().substr(temp.Folder().size() - 8, 7);
  const std::string script = temp.Write(
      "setup.dat", "[general]\r\nversion=1\r\nname=" + name + "\r\nuninstaller=1\r\ndefinstdir=" +
                       temp.Folder() + "App\\\r\n\r\n[install]\r\n0,1,0,0,Files,f,unf\r\n\r\n"
                       "[f]\r\ncreatedir,$instdir$Made\r\n\r\n[unf]\r\ndeldir,$instdir$Made,1\r\n");
  ProcessResult install = RunOrvanta("-install \"" + script + "\"", "orvanta_install.out");
  EXPECT_EQ(install.exitCode, 0) << install.transcript;
  EXPECT_TRUE(platform::DirectoryExists(temp.PathOf("App\\Made")));
  ASSERT_TRUE(platform::FileExists(temp.PathOf("App\\uninst.dat")));

  ProcessResult uninstall =
      RunOrvanta("-uninstall \"" + temp.PathOf("App\\uninst.dat") + "\"", "orvanta_uninstall.out");
  EXPECT_EQ(uninstall.exitCode, 0) << uninstall.transcript;
  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("App\\Made")));
  EXPECT_NE(uninstall.transcript.find("page\t8\tUninstall " + name + "\n"), std::string::npos)
      << uninstall.transcript;
}

}  // namespace
