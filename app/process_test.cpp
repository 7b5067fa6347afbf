// The built executable as a process: its exit code and the transcript on its standard output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "system/platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

struct ProcessResult {
  int exitCode;
  std::string transcript;
};

// "setup.dat" in `temp`: a product that makes the folder "Made" in the test folder.
std::string WriteMakingScript(TempFolder& temp) {
  return temp.Write("setup.dat", "[general]\r\nversion=1\r\nname=Tiny\r\ndefinstdir=" +
                                     temp.Folder() + "\r\n\r\n[install]\r\n0,1,0,0,Files,f,f\r\n\r\n"
                                     "[f]\r\ncreatedir,$instdir$Made\r\n");
}

// "setup.dat" in `temp`: the product `name`, with an uninstaller, that makes "App\Made" there and
// whose uninstall removes it again.
std::string WriteUninstallableScript(TempFolder& temp, const std::string& name) {
  return temp.Write(
      "setup.dat", "[general]\r\nversion=1\r\nname=" + name + "\r\nuninstaller=1\r\ndefinstdir=" +
                       temp.Folder() + "App\\\r\n\r\n[install]\r\n0,1,0,0,Files,f,unf\r\n\r\n"
                       "[f]\r\ncreatedir,$instdir$Made\r\n\r\n[unf]\r\ndeldir,$instdir$Made,1\r\n");
}

// A posix test folder's path as the host names it: the temporary folder lies on drive Z:, which
// is the host's "/".
std::string HostFormOf(std::string windowsPath) {
  for (char& c : windowsPath)
    if (c == '\\') c = '/';
  return windowsPath.substr(2);
}

// The command interpreter's words that give the started program one more environment variable.
std::string WithEnvironment(const std::string& name, const std::string& value) {
  return ORVANTA_POSIX_SHELL ? name + "='" + value + "' " : "set " + name + "=" + value + "&& ";
}

// Runs the executable headless (ORVANTA_EXECUTABLE, as the platform's command interpreter names
// it) with `arguments`; its standard output goes to `outputName` in the current folder, which
// tests running at once share, so each test names its own. Headless is asked for explicitly, as a
// test may run on a desktop where the window would be chosen.
ProcessResult RunOrvanta(const std::string& arguments, const std::string& outputName,
                         const std::string& environment = "") {
  const std::string headless = environment + WithEnvironment("ORVANTA_UI", "headless");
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

// Standard output on the null device is not written at all; a log asked for still gets every line.
TEST(OrvantaProcess, WritesTheLogWhenStandardOutputGoesNowhere) {
  TempFolder temp;
  const std::string script = WriteMakingScript(temp);
  const std::string log = temp.PathOf("run.log");
  const std::string nowhere = ORVANTA_POSIX_SHELL ? "/dev/null" : "NUL";
  const std::string command = WithEnvironment("ORVANTA_UI", "headless") +
                              std::string(ORVANTA_EXECUTABLE) + " -install \"" + script +
                              "\" -log \"" + log + "\" >" + nowhere;
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::string written;
  ASSERT_TRUE(platform::ReadFileContents(log, written));
  EXPECT_NE(written.find("status\tFinalize installation..."), std::string::npos) << written;
  EXPECT_NE(written.find("exit\t0"), std::string::npos) << written;
  EXPECT_TRUE(platform::DirectoryExists(temp.PathOf("Made")));
}

// A field that must hold a number and holds none ends the run in the box's own words; where it
// happened, the script and the line an editor shows, goes to standard error and into the message
// line of the transcript. A failure at no line (the version) names no place.
TEST(OrvantaProcess, AFatalFieldErrorSaysWhereInTheScript) {
  const struct {
    const char* what;
    const char* general;  // after version=1, before definstdir
    const char* install;  // the [install] line
    const char* section;  // [f]
    const char* initialization;
    int line;
    const char* text;
  } cases[] = {
      {"a line of a component's section", "name=Tiny\r\n", "0,1,0,0,Files,f,f",
       "createdir,$instdir$Made\r\nregwrite,int,HKCU\\Software\\Orvanta test,v,Sample notes",
       "", 11, "'Sample notes' is not a valid integer value"},
      {"lines counted as an editor counts them", "name=Tiny\n\r\n", "0,1,0,0,Files,f,f",
       "regwrite,int,HKCU\\Software\\Orvanta test,v,Sample notes", "", 11,
       "'Sample notes' is not a valid integer value"},
      {"a component line", "", "0,1,0,icon,Files,f,f", "createdir,$instdir$Made", "", 6,
       "'icon' is not a valid integer value"},
      {"an [initialization] line", "", "0,1,0,0,Files,f,f", "createdir,$instdir$Made",
       "$v$=iniread,str,$instdir$a.ini,s,k", 12, "'' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    TempFolder temp;
    std::string text = std::string("[general]\r\nversion=1\r\n") + c.general + "definstdir=" +
                       temp.Folder() + "\r\n\r\n[install]\r\n" + c.install + "\r\n\r\n[f]\r\n" +
                       c.section + "\r\n";
    if (*c.initialization) text += std::string("\r\n[initialization]\r\n") + c.initialization + "\r\n";
    const std::string script = temp.Write("setup.dat", text);
    ProcessResult run = RunOrvanta("-install \"" + script + "\" 2>orvanta_fatal.err",
                                   "orvanta_fatal.out");
    std::string errors;
    platform::ReadFileContents("orvanta_fatal.err", errors);
    platform::RemoveFile("orvanta_fatal.err");
    const std::string place = script + ":" + std::to_string(c.line);
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_NE(run.transcript.find(std::string("message\terror\tError\t") + c.text + "\tok\t" +
                                  place + "\nexit\t1\n"),
              std::string::npos)
        << c.what << "\n" << run.transcript;
    EXPECT_NE(errors.find(place + ": error: " + c.text), std::string::npos)
        << c.what << "\n" << errors;
  }
}

TEST(OrvantaProcess, UninstallsWhatAnInstallationLogged) {
  TempFolder temp;
  const std::string name = "Orvanta process test " + temp.Folder().substr(temp.Folder().size() - 8, 7);
  const std::string script = WriteUninstallableScript(temp, name);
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

// A log changed after the installation (edited, cut short, its line ends converted) is refused by
// the uninstall its entry starts, before anything is removed; the log as written still works.
TEST(OrvantaProcess, RefusesALogChangedAfterTheInstallation) {
  TempFolder temp;
  const std::string name = "Orvanta log check " + temp.Folder().substr(temp.Folder().size() - 8, 7);
  const std::string script = WriteUninstallableScript(temp, name);
  ASSERT_EQ(
      RunOrvanta("-install \"" + script + "\"", "orvanta_log_check_install.out").exitCode, 0);
  const std::string log = temp.PathOf("App\\uninst.dat");
  std::string written;
  ASSERT_TRUE(platform::ReadFileContents(log, written));
  std::string lineFeeds;
  for (char c : written)
    if (c != '\r') lineFeeds += c;
  const struct {
    const char* change;
    std::string text;
  } cases[] = {
      {"a line added", written + "[unf]\r\ndelfile,C:\\windows\\win.ini\r\n"},
      {"cut short", written.substr(0, written.size() / 2)},
      {"line ends converted", lineFeeds},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(platform::WriteFileContents(log, c.text));
    ProcessResult uninstall =
        RunOrvanta("-uninstall \"" + log + "\"", "orvanta_log_check_uninstall.out");
    EXPECT_EQ(uninstall.exitCode, 1) << c.change;
    EXPECT_NE(uninstall.transcript.find(
                  "The uninstall information was changed after the installation."),
              std::string::npos)
        << c.change << "\n" << uninstall.transcript;
    EXPECT_TRUE(platform::DirectoryExists(temp.PathOf("App\\Made"))) << c.change;
  }
  ASSERT_TRUE(platform::WriteFileContents(log, written));
  ProcessResult uninstall =
      RunOrvanta("-uninstall \"" + log + "\"", "orvanta_log_check_uninstall.out");
  EXPECT_EQ(uninstall.exitCode, 0) << uninstall.transcript;
  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("App\\Made")));
}

// Whatever ORVANTA_RESPONSES names, the run neither hangs nor takes memory without bound: only a
// regular file of a bounded size is read, and anything else ends the run before it starts.
TEST(OrvantaProcess, TakesOnlyARegularResponsesFileOfBoundedSize) {
  TempFolder temp;
  const std::string script = WriteMakingScript(temp);
  // The variable names a file as the host does.
  auto hostForm = [](const std::string& path) {
    return ORVANTA_POSIX_SHELL ? HostFormOf(path) : path;
  };
  std::vector<std::string> responses = {
      hostForm(temp.Folder()), hostForm(temp.Write("big.responses", std::string(2 << 20, '#')))};
  if (ORVANTA_POSIX_SHELL) {
    const std::string fifo = hostForm(temp.Folder()) + "no-writer.fifo";
    ASSERT_EQ(std::system(("mkfifo '" + fifo + "'").c_str()), 0);
    responses.push_back("/dev/zero");
    responses.push_back(fifo);
  }
  for (const std::string& path : responses) {
    ProcessResult run = RunOrvanta("-install \"" + script + "\"", "orvanta_responses.out",
                                   WithEnvironment("ORVANTA_RESPONSES", path));
    EXPECT_EQ(run.exitCode, 2) << path;
    EXPECT_EQ(run.transcript, "") << path;
    EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("Made"))) << path;
  }
}

// A file size limit (ulimit -f) on posix: the copy past it is a failed line, and the run goes on to
// its end and says so, rather than being ended by the system's signal.
TEST(OrvantaProcess, AWritePastTheFileSizeLimitIsAFailedLine) {
  if (!ORVANTA_POSIX_SHELL) GTEST_SKIP() << "Windows has no file size limit of a process";
  TempFolder temp;
  temp.Write("big.bin", std::string(4 << 20, 'b'));
  const std::string script = temp.Write(
      "setup.dat", "[general]\r\nversion=1\r\nname=Tiny\r\ndefinstdir=" + temp.Folder() +
                       "App\\\r\n\r\n[install]\r\n0,1,0,0,Files,f,f\r\n\r\n[f]\r\n"
                       "createdir,$instdir$\r\ncopyfile," + temp.PathOf("big.bin") + ",$instdir$big.bin\r\n"
                       "createdir,$instdir$After\r\n");
  // A machine of its own, small enough to stay under the limit as the run writes it.
  const std::string root = HostFormOf(temp.Folder() + "machine");
  ProcessResult run = RunOrvanta("-install \"" + script + "\"", "orvanta_limit.out",
                                 "ulimit -f 2048; " + WithEnvironment("ORVANTA_ROOT", root));
  EXPECT_EQ(run.exitCode, 3) << run.transcript;
  EXPECT_NE(run.transcript.find("failed\tcopyfile\t" + temp.Folder() + "App\\big.bin\tdisk full"),
            std::string::npos)
      << run.transcript;
  EXPECT_TRUE(platform::DirectoryExists(temp.PathOf("App\\After")));
  EXPECT_FALSE(platform::FileExists(temp.PathOf("App\\big.bin")));
}

// A lock file of runs that is a folder or a link keeps no other run out; the run refuses to start
// and says why, rather than go on unguarded (or create a file wherever the link points).
TEST(OrvantaProcess, RefusesALockOfRunsThatIsNoFile) {
  if (!ORVANTA_POSIX_SHELL) GTEST_SKIP() << "the lock of runs is a file in the machine root on posix";
  const struct {
    const char* what;
    const char* make;
  } cases[] = {
      {"is a folder", "mkdir \"$ROOT/runs.lock\""},
      {"is a link", "ln -s \"$ROOT/elsewhere/runs\" \"$ROOT/runs.lock\""},
  };
  for (const auto& c : cases) {
    TempFolder temp;
    const std::string script = WriteMakingScript(temp);
    const std::string root = HostFormOf(temp.Folder() + "machine");
    const std::string make = "ROOT='" + root + "'; mkdir -p \"$ROOT\" && " + c.make;
    ASSERT_EQ(std::system(make.c_str()), 0) << c.make;
    ProcessResult run = RunOrvanta("-install \"" + script + "\"", "orvanta_lock.out",
                                   WithEnvironment("ORVANTA_ROOT", root));
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_NE(run.transcript.find("Another setup cannot be kept from running at the same time: the "
                                  "lock file " + root + "/runs.lock " + c.what + "."),
              std::string::npos)
        << run.transcript;
    EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("Made"))) << c.what;
    EXPECT_FALSE(platform::FileExists(temp.PathOf("machine\\elsewhere\\runs"))) << c.what;
  }
}

}  // namespace
