// Whole runs of small setup scripts through the headless application object.
#include "run/installation_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/headless/headless_application.h"
#include "script/script_error.h"
#include "script/run_context.h"
#include "system/file_operations.h"
#include "system/platform/files.h"
#include "system/registry.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_registry_key.h"

namespace {

// The headless application, watching the progress page each time the run lets messages pass.
class WatchingApplication : public HeadlessApplication {
 public:
  using HeadlessApplication::HeadlessApplication;
  void ProcessMessages() override {
    if (onMessages) onMessages();
    HeadlessApplication::ProcessMessages();
  }
  std::function<void()> onMessages;
};

class InstallationRun : public testing::Test {
 protected:
  InstallationRun() {
    form.LoadPictures();
    form.Navigate(NavigationSender::Application);
  }
  ~InstallationRun() override { SetApp(nullptr); }

  // Writes the script (its lines, with "@" standing for the test folder) and runs it as a run of
  // its own, the user's part played by `responses`.
  void Run(const std::vector<std::string>& lines, const std::string& responses = "") {
    std::string text;
    for (const std::string& line : lines) text += InFolder(line) + "\r\n";
    const std::string script = temp.Write("setup.dat", text);
    ResponsesParse parse = ParseResponses(responses);
    ASSERT_EQ(parse.error, "");
    run = std::make_unique<RunContext>(form.StopRequested);
    app = std::make_unique<WatchingApplication>(
        form, run->Failures, parse.responses,
        [this](const std::string& line) { transcript += line; });
    app->onMessages = onMessages;
    SetApp(app.get());
    RunScript(script, form, splash, *run);
  }

  // `line` with each "@" replaced by the test folder.
  std::string InFolder(std::string line) const {
    for (size_t at = line.find('@'); at != std::string::npos; at = line.find('@', at))
      line.replace(at, 1, temp.Folder());
    return line;
  }

  // A script with one ticked component whose install section is `lines`.
  static std::vector<std::string> OneComponent(const std::vector<std::string>& lines) {
    std::vector<std::string> script = {"[general]", "version=1", "name=Demo",
                                       "definstdir=@App\\", "", "[install]",
                                       "0,1,0,0,Program files,files,unfiles", "", "[files]"};
    script.insert(script.end(), lines.begin(), lines.end());
    return script;
  }

  std::vector<std::string> ProgressTexts() const {
    std::vector<std::string> texts;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("progress\t", 0) == 0) texts.push_back(line.substr(9));
    return texts;
  }

  TempFolder temp;
  TMainForm form;
  TPrepareForm splash;
  std::string transcript;
  std::function<void()> onMessages;
  std::unique_ptr<RunContext> run;
  std::unique_ptr<WatchingApplication> app;
};

TEST_F(InstallationRun, CompleteRunEndsOnTheFinishPage) {
  Run({"[general]", "version=1", "name=Demo", "definstdir=@App\\", "run1=1,Start Demo,$instdir$demo.exe",
       "", "[initialization]", "$greeting$=Hello", "", "[install]",
       "0,1,0,0,Program files,files,unfiles", "", "[files]", "createdir,@App\\$greeting$"});
  EXPECT_EQ(transcript,
            "page\t0\tWelcome\n"
            "page\t5\tComponents\n"
            "page\t7\tInstallation Progress\n"
            "status\tPreparing...\n"
            "progress\t0\n"
            "status\tCreating folders...\n"
            "progress\t100\n"
            "status\tFinalize installation...\n");
  EXPECT_TRUE(platform::DirectoryExists(temp.PathOf("App\\Hello")));
  EXPECT_EQ(form.Window.Text(), "Demo Setup");
  EXPECT_EQ(form.WelcomeLabel.Text(),
            "This setup wizard will lead you through the installation of Demo.");
  EXPECT_EQ(form.WizardPages.PageIndex(), kFinishPage);
  EXPECT_EQ(form.TitleLabel.Text(), "Congratulations");
  EXPECT_EQ(form.NextButton.Text(), "&Finish");
  EXPECT_TRUE(form.NextButton.Enabled());
  EXPECT_FALSE(form.CancelButton.Enabled());
  EXPECT_FALSE(form.BackButton.Enabled());
  EXPECT_TRUE(form.SetupFinished);
  EXPECT_FALSE(splash.Window.Visible());
  // The Finish option keeps its reference until Finish opens it.
  EXPECT_TRUE(form.RunCheckBox1.Visible() && form.RunCheckBox1.Checked());
  EXPECT_EQ(form.RunCheckBox1.Text(), "Start Demo");
  EXPECT_EQ(form.RunFileLabel1.Text(), "$instdir$demo.exe");
  EXPECT_FALSE(form.RunCheckBox2.Visible());
}

// Lines that double a variable reach any size from a few lines of script. Held in the variables,
// or in the lines to run once those variables are put in, such text ends the run before it takes
// more than its bound; in the second case before any line has run. Either way the run ends at
// the line that outgrew the bound, in the section it was read from.
TEST_F(InstallationRun, TextThatOutgrowsTheScriptEndsTheRun) {
  const struct {
    const char* what;
    std::vector<std::string> before;  // then the line, 40 times with "#" made its number
    std::string line;
    const char* message;
    const char* section;
    size_t firstRepeated;  // the index of the first repeated line in its section
  } cases[] = {
      {"variables", {}, "$c#$=$v$", "The script's variables would hold more than ",
       "initialization", 10},
      {"lines to run",
       {"", "[install]", "0,1,0,0,Files,files,unfiles", "", "[files]", "createdir,@App"},
       "regwrite,str,HKCU\\Software\\Orvanta Test,V#,$v$",
       "The lines to run would hold more than ", "files", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> script = {"[general]", "version=1", "name=Demo", "definstdir=@App\\",
                                       "", "[initialization]", "$v$=" + std::string(1024, 'x')};
    for (int i = 0; i < 9; ++i) script.push_back("$v$=$v$$v$");  // 512 KiB
    script.insert(script.end(), c.before.begin(), c.before.end());
    // 20 MiB in all: past 16 MiB and four times the script.
    for (int copy = 0; copy < 40; ++copy) {
      std::string line = c.line;
      line.replace(line.find('#'), 1, std::to_string(copy));
      script.push_back(line);
    }
    std::string message;
    try {
      Run(script);
    } catch (const FatalScriptError& failure) {
      message = failure.what();
    }
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    EXPECT_EQ(run->AtWork.Section, c.section);
    EXPECT_GT(run->AtWork.Index, c.firstRepeated);  // the bound holds more than one line
    EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("App")));
  }
}

TEST_F(InstallationRun, NoTickedComponentRunsNothing) {
  Run({"[general]", "version=1", "definstdir=@App\\", "", "[install]",
       "0,0,0,0,Program files,files,unfiles", "", "[files]", "createdir,@App\\Data"});
  EXPECT_EQ(form.ProgressBar.Max(), 0);  // no line to run
  EXPECT_EQ(form.StatusLabel.Text(), "Finalize installation...");
  EXPECT_EQ(form.ProgressPercentLabel.Text(), "0%");
  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("App\\Data")));
  EXPECT_TRUE(form.SetupFinished);
}

TEST_F(InstallationRun, EachLineAddsItsShareOfTheProgress) {
  Run(OneComponent({"createdir,@A", "iniwrite,@a.ini,s,k,v", "$x$=1", "deldir,@A,1"}));
  EXPECT_EQ(form.ProgressBar.Max(), 600);
  EXPECT_EQ(ProgressTexts(), (std::vector<std::string>{"0", "25", "50", "75", "100"}));
  // Lines without a status text of their own leave the one before.
  EXPECT_NE(transcript.find("status\tCreating folders...\nprogress\t25\nprogress\t50\n"
                                  "progress\t75\nstatus\tDeleting folders...\nprogress\t100\n"),
            std::string::npos)
      << transcript;
}

TEST_F(InstallationRun, ALineShowsAndRunsWithWhatTheLinesBeforeItSet) {
  temp.Write("src.txt", "x");
  Run(OneComponent({"$name$=b.txt", "copyfile,@src.txt,@App\\$name$"}));
  EXPECT_NE(transcript.find("status\tCreating file 'b.txt'...\n"), std::string::npos)
      << transcript;
  EXPECT_TRUE(platform::FileExists(temp.PathOf("App\\b.txt")));
}

TEST_F(InstallationRun, CopiedBlocksStepTheBarBetweenLines) {
  temp.Write("big.bin", std::string(1000000, 'x'));
  int highest = 0;
  std::vector<int> positionsAtPercent;
  std::string lastPercent;
  onMessages = [&] {
    highest = std::max(highest, form.ProgressBar.Position());
    if (form.ProgressPercentLabel.Text() != lastPercent) {
      lastPercent = form.ProgressPercentLabel.Text();
      positionsAtPercent.push_back(form.ProgressBar.Position());
    }
  };
  Run(OneComponent({"copyfile,@big.bin,@App\\big.bin", "copyfile,@missing.bin,@App\\missing.bin"}));
  EXPECT_EQ(form.ProgressBar.Max(), 2 * 150 + 244);
  EXPECT_EQ(highest, 544);  // the last step fills the bar
  EXPECT_EQ(ProgressTexts(), (std::vector<std::string>{"0", "28", "55"}));
  EXPECT_EQ(positionsAtPercent, (std::vector<int>{0, 150, 300}));
  EXPECT_EQ(FileSizeOf(temp.PathOf("App\\big.bin")), 1000000);
  EXPECT_EQ(form.ProgressPercentLabel.Text(), "55%");
  EXPECT_EQ(form.StatusLabel.Text(), "Finalize installation...");
}

TEST_F(InstallationRun, CopyStepsOncePerBlockReadLastPartialOneIncluded) {
  temp.Write("big.bin", std::string(1000000, 'x'));
  int highest = 0;
  onMessages = [&] {
    if (form.ProgressPercentLabel.Text() == "0%")
      highest = std::max(highest, form.ProgressBar.Position());
  };
  Run(OneComponent({"copyfile,@big.bin,@App\\big.bin", "$x$=1"}));
  EXPECT_EQ(highest, 245);
}

// A source that the lines before the copies make is counted in the bar's maximum as those lines
// left it, though the components list found nothing there.
class SourceMadeBefore : public InstallationRun, public testing::WithParamInterface<const char*> {};

TEST_P(SourceMadeBefore, CountsInTheMaximumAsTheLinesLeftIt) {
  temp.Write("big.bin", std::string(1000000, 'x'));
  std::vector<std::string> script = OneComponent({"copyfile,@made.bin,@App\\made.bin"});
  script.insert(script.end(), {"", std::string("[") + GetParam() + "]", "copyfile,@big.bin,@made.bin"});
  Run(script);
  EXPECT_EQ(form.ProgressBar.Max(), 150 + 244);
  EXPECT_EQ(FileSizeOf(temp.PathOf("App\\made.bin")), 1000000);
}

INSTANTIATE_TEST_SUITE_P(Sections, SourceMadeBefore,
                         testing::Values("initialization", "beforeinstall"));

class LinkFilter : public InstallationRun, public testing::WithParamInterface<bool> {};

TEST_P(LinkFilter, LeavesOutLinksToClearedLocationsInAnInstallationOnly) {
  const bool uninstall = GetParam();
  form.UninstallMode = uninstall;
  const std::vector<std::string> links = {"link,@one.lnk,Put on the $DeskTop$,@target.exe,,,,0",
                                          "link,@two.lnk,Plain,@target.exe,,,,0",
                                          "link,@three.lnk,Start $startmenu$,@target.exe,,,,0"};
  std::vector<std::string> script = OneComponent(links);
  script[6] = "0,1,0,0,Program files,files,files";
  // As the Shortcuts page would leave it; an uninstall never shows that page.
  form.DesktopCheckBox.SetChecked(false);
  Run(script);
  // Each link line that was let through made its link.
  EXPECT_EQ(platform::FileExists(temp.PathOf("one.lnk")), uninstall);
  EXPECT_TRUE(platform::FileExists(temp.PathOf("two.lnk")));
  EXPECT_TRUE(platform::FileExists(temp.PathOf("three.lnk")));
}

INSTANTIATE_TEST_SUITE_P(InstallAndUninstall, LinkFilter, testing::Bool());

TEST_F(InstallationRun, QuitInInitializationNeverShowsTheWizard) {
  Run({"[general]", "version=1", "", "[initialization]", "quit", "createdir,@Never", "",
       "[install]", "0,1,0,0,Files,files,files"});
  EXPECT_FALSE(form.Window.Visible());
  EXPECT_TRUE(splash.Window.Visible());
  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("Never")));
  EXPECT_EQ(transcript, "");
  EXPECT_FALSE(form.SetupFinished);
}

const char kUninstallList[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const unsigned kLocalMachine = 0x80000002;

class Finalization : public InstallationRun, public testing::WithParamInterface<bool> {};

// The log and the entry are written before the lines run, so a quit in [finalization] leaves a
// product that its entry removes; only the last page does not follow.
TEST_P(Finalization, AQuitThereLeavesTheLogAndTheEntryOfTheInstallation) {
  const bool quit = GetParam();
  const std::string product = std::string("Orvanta run test ") + (quit ? "quit" : "done");
  std::vector<std::string> script = OneComponent({"createdir,@App"});
  script[2] = "name=" + product;
  script.insert(script.begin() + 4, "uninstaller=1");
  script.insert(script.end(), {"", "[finalization]", quit ? "quit" : "createdir,@Final",
                               "createdir,@Final"});
  Run(script);
  const bool registered = RegistryKeyExists(kLocalMachine, kUninstallList + product);
  DeleteRegistryEntry(std::string("HKLM\\") + kUninstallList + product, "");
  EXPECT_TRUE(platform::FileExists(temp.PathOf("App\\uninst.dat")));
  EXPECT_EQ(platform::DirectoryExists(temp.PathOf("Final")), !quit);
  EXPECT_TRUE(registered);
  EXPECT_EQ(form.WizardPages.PageIndex(), quit ? kProgressPage : kFinishPage);
  EXPECT_EQ(form.SetupFinished, !quit);
  EXPECT_EQ(form.Closed(), quit);
}

INSTANTIATE_TEST_SUITE_P(QuitOrNot, Finalization, testing::Bool());

struct DestinationCase {
  const char* definstdir;
  const char* field;
  const char* instdir;
};

class Destination : public InstallationRun, public testing::WithParamInterface<DestinationCase> {};

TEST_P(Destination, FieldDropsTheBackslashExceptAfterADrive) {
  // [beforeinstall] stops the run before anything is written to the destination.
  Run({"[general]", "version=1", std::string("definstdir=") + GetParam().definstdir,
       "chooseinstdir=1", "", "[beforeinstall]", "quit"});
  EXPECT_EQ(form.DestinationEdit.Text(), GetParam().field);
  EXPECT_EQ(run->VariableTable.Get("$instdir$"), GetParam().instdir);
}

INSTANTIATE_TEST_SUITE_P(Folders, Destination,
                         testing::Values(DestinationCase{"C:\\", "C:\\", "C:\\"},
                                         DestinationCase{"C:\\App\\", "C:\\App", "C:\\App\\"},
                                         DestinationCase{"C:\\App", "C:\\App", "C:\\App\\"}));

TEST_F(InstallationRun, CancelDuringACopyLetsTheCopyFinishAndNothingAfter) {
  temp.Write("big.bin", std::string(1000000, 'x'));
  bool cancelled = false;
  onMessages = [&] {
    if (!cancelled && form.ProgressBar.Position() > 0) {
      cancelled = true;
      form.Cancel();  // the question's default button is Yes
    }
  };
  std::vector<std::string> script =
      OneComponent({"copyfile,@big.bin,@App\\big.bin", "createdir,@App\\After"});
  script.insert(script.begin() + 4, "uninstaller=1");
  Run(script);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(FileSizeOf(temp.PathOf("App\\big.bin")), 1000000);
  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("App\\After")));
  // The log was written before the first line, so the stopped run can be removed.
  std::string log;
  EXPECT_TRUE(platform::ReadFileContents(temp.PathOf("App\\uninst.dat"), log));
  EXPECT_NE(log.find("\r\n[unfiles]\r\n"), std::string::npos) << log;
  EXPECT_TRUE(form.Closed());
  EXPECT_FALSE(form.SetupFinished);
}

TEST_F(InstallationRun, OnlyScriptVersionOneRuns) {
  for (const char* version : {"version=2", "version=one", "name=No version"}) {
    try {
      Run({"[general]", version, "", "[initialization]", "createdir,@Never"});
      ADD_FAILURE() << version << " ran";
    } catch (const FatalScriptError& failure) {
      EXPECT_STREQ(failure.what(), "Invalid script file version!");
    }
    EXPECT_FALSE(form.Window.Visible());
    EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("Never")));
  }
}

}  // namespace
