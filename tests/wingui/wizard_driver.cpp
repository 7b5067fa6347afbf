// Drives the real executable's Windows window through the demo product, as a person would, from
// outside its process: one scenario a call.
//
//   wizard_driver splash|cancel|install|uninstall|overwrite|code-page <setup folder>
//                 <picture folder> [<setup executable>]
//
// The setup folder holds orvanta.exe beside the demo, and the scripts splash.dat and overwrite.dat
// (with overwrite's files new.txt and kept.txt); the pictures of every page and message box go to
// the picture folder, numbered on from those already there. The installation starts the setup
// executable, orvanta.exe of the setup folder unless given; given, it is a packed setup of the
// demo, which carries the demo's files itself and is started in its own folder. The scenarios
// follow each other on one machine: install leaves the demo installed for uninstall, which finds
// it through the uninstall entry. code-page runs the code_page_names scenario's folder instead, on a
// machine of its own. Exit code 0 when the scenario passed, 1 when it failed (with the
// reason, the last picture and the windows on the screen), 2 for a call it does not understand.
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/version.h"
#include "script/builtin_variables.h"
#include "script/variables.h"
#include "system/ini_values.h"
#include "system/platform/files.h"
#include "system/registry.h"
#include "tests/wingui/remote_window.h"
#include "tests/wingui/wizard_run.h"
#include "wizard/prepare_form.h"
#include "wizard/system_menu.h"

namespace {

const std::string kDemoTitle = "Orvanta Demo Setup";
// The choices of the installation, the same as the Linux window test's, so both leave one outcome.
const std::string kFolder = "C:\\Apps\\Orvanta GUI";
const std::string kUserName = "Ann Tester";
const std::string kCompany = "Tester & Co";
const std::string kProgramsLink = "$startmenuprog$Orvanta Demo\\Orvanta Demo.lnk";
const std::string kDesktopLink = "$desktop$Orvanta Demo.lnk";
const std::string kUninstallKey =
    "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Orvanta Demo";
const std::string kCancelQuestion =
    "Do you really want to cancel the installation of Orvanta Demo?";
const std::string kUninstallCancelQuestion =
    "Do you really want to cancel the deinstallation of Orvanta Demo?";

std::string setupFolder;      // with a trailing backslash
std::string setupExecutable;  // the installation's
TVariableTable machineVariables;  // the built-in ones, as the run sets them

// --- the machine, read through the engine's own routines -----------------------------------------

std::string Expanded(std::string path) {
  machineVariables.Expand(path);
  return path;
}

std::string Registry(const std::string& key, const std::string& name) {
  return VariantToText(ReadRegistryValue(key, name, "<missing>", vkString));
}

void ExpectFile(const std::string& path) {
  Expect(platform::FileExists(Expanded(path)), path + " is missing");
}

void ExpectNothingAt(const std::string& path) {
  const std::string place = Expanded(path);
  Expect(!platform::FileExists(place) && !platform::DirectoryExists(place), path + " is there");
}

void ExpectRegistry(const std::string& key, const std::string& name, const std::string& value) {
  ExpectText(Registry(key, name), value, key + "," + name);
}

void ExpectIni(const std::string& file, const std::string& section, const std::string& key,
               const std::string& value) {
  ExpectText(VariantToText(ReadIniValue(file, section, key, "<missing>", vkString)), value,
             file + "," + section + "," + key);
}

// --- the wizard ---------------------------------------------------------------------------------

void CloseBox(WizardRun& run) { PostMessageA(run.Wizard(), WM_SYSCOMMAND, SC_CLOSE, 0); }

// Answers the question that Cancel and the close box ask with `answer` (IDYES or IDNO).
void AnswerCancelQuestion(WizardRun& run, int answer, const std::string& pictureName,
                          const std::string& question = kCancelQuestion) {
  HWND box = run.WaitForMessageBox("Warning");
  ExpectText(run.MessageText(box), question, "the question");
  run.Answer(box, answer, pictureName);
}

void ExpectPageStays(WizardRun& run, int page) {
  run.WaitForPage(page);
  Expect(IsWindowVisible(run.Wizard()), "the wizard closed after the answer No");
}

// A page that asks for input gives its first field the keyboard focus.
void ExpectFocusOn(WizardRun& run, const std::string& controlName) {
  WaitFor("the focus on " + controlName,
          [&] { return FocusIn(run.Wizard()) == run.Control(controlName); });
}

std::string LinesWithoutCarriageReturns(const std::string& text) { return StripChar(text, '\r'); }

// --- the scenarios ------------------------------------------------------------------------------

// The splash stays while [initialization] runs, here held by the error box of a program that is
// missing; answered, the wizard shows and the splash is gone.
void SplashRun(WizardRun& run) {
  run.Start("\"" + setupFolder + "orvanta.exe\" -install \"" + setupFolder + "splash.dat\"",
            setupFolder);
  HWND error = run.WaitForMessageBox("Error");
  MoveToCorner(error);  // centred over the splash: moved aside, the splash shows whole
  HWND splash = nullptr;
  WaitFor("the splash", [&] {
    const std::vector<HWND> found = TopWindowsOf(run.ProcessId(), "OrvantaSplash");
    splash = found.empty() ? nullptr : found.front();
    return splash != nullptr;
  });
  ExpectText(ClientSizeOf(splash), SizeText(TPrepareForm().Window.Place()),
             "the splash's client area");
  run.Picture(splash, "splash");
  run.Answer(error, IDOK, "splash-error");
  run.WaitForWizard("Orvanta Splash Setup");
  Expect(TopWindowsOf(run.ProcessId(), "OrvantaSplash").empty(),
         "the splash stayed after the wizard showed");
  run.WaitForPage(kWelcomePage);
  run.PictureOfWizard("splash-gone-welcome");
  Press(run.Control("Button2"));
  HWND question = run.WaitForMessageBox("Warning");
  run.Answer(question, IDYES, "splash-cancel-question-yes");
  run.ExpectExit(2);
}

// The close box answered No, then Cancel answered Yes on the Welcome page: the window closes and
// nothing is installed.
void CancelledRun(WizardRun& run) {
  run.Start("\"" + setupFolder + "orvanta.exe\"", setupFolder);
  run.WaitForWizard(kDemoTitle);
  run.WaitForPage(kWelcomePage);
  run.PictureOfWizard("cancel-welcome");
  PostMessageA(run.Wizard(), WM_SYSCOMMAND, kAboutCommand, 0);  // the system menu's About entry
  run.Answer(run.WaitForMessageBox("Information"), IDOK, "about-from-system-menu");
  CloseBox(run);
  AnswerCancelQuestion(run, IDNO, "close-question-no");
  ExpectPageStays(run, kWelcomePage);
  Press(run.Control("Button2"));
  AnswerCancelQuestion(run, IDYES, "cancel-question-yes");
  run.ExpectExit(2);
  ExpectNothingAt("$programs$Orvanta Demo");
  ExpectNothingAt("$windows$Orvanta.exe");
  ExpectRegistry(kUninstallKey, "DisplayName", "<missing>");
}

// Every page of the demo: the About box, Back, the License page's No and Yes, typed input,
// components unticked and ticked again, a shortcut location cleared, and Finish with its option
// cleared. The run keeps a log (-log), which the test's script compares with a headless run.
void Installation(WizardRun& run) {
  run.Start("\"" + setupExecutable + "\" -log \"" + setupFolder + "installation.log\"",
            FolderPart(setupExecutable));
  run.WaitForWizard(kDemoTitle);
  run.WaitForPage(kWelcomePage);
  run.PictureOfWizard("welcome");
  Expect(!IsWindowEnabled(run.Control("Button4")), "Back is enabled on the Welcome page");

  ClickOn(run.Control("Image1"));  // the banner
  HWND about = run.WaitForMessageBox("Information");
  Expect(run.MessageText(about).rfind("Orvanta Setup Wizard", 0) == 0 &&
             run.MessageText(about).find("Version " ORVANTA_VERSION_TEXT) != std::string::npos,
         "the About box says '" + run.MessageText(about) + "'");
  run.Answer(about, IDOK, "about");

  Press(run.Control("Button3"));
  run.WaitForPage(kLicensePage);
  ExpectText(run.TextOf("Button3"), "&Yes", "Next on the License page");
  ExpectText(run.TextOf("Button2"), "&No", "Cancel on the License page");
  std::string license;
  platform::ReadFileContents(setupFolder + "license.txt", license);
  ExpectText(LinesWithoutCarriageReturns(run.TextOf("Memo1")), LinesWithoutCarriageReturns(license),
             "the license text");
  run.PictureOfWizard("license");
  // "No" on the License page is Cancel: answered No, the page stays.
  Press(run.Control("Button2"));
  AnswerCancelQuestion(run, IDNO, "license-no-question-no");
  ExpectPageStays(run, kLicensePage);
  Press(run.Control("Button3"));
  run.WaitForPage(kReadmePage);
  run.PictureOfWizard("readme");
  Press(run.Control("Button4"));
  run.WaitForPage(kLicensePage);
  Press(run.Control("Button3"));
  run.WaitForPage(kReadmePage);
  ExpectText(run.TextOf("Button3"), "&Next >", "Next after the License page");

  Press(run.Control("Button3"));
  run.WaitForPage(kUserInfoPage);
  ExpectFocusOn(run, "Edit1");
  SetTextOf(run.Control("Edit1"), kUserName);
  SetTextOf(run.Control("Edit2"), kCompany);
  ExpectText(run.TextOf("Edit1"), kUserName, "the name");
  run.PictureOfWizard("user-information");

  Press(run.Control("Button3"));
  run.WaitForPage(kDestinationPage);
  ExpectFocusOn(run, "Edit4");
  ExpectText(run.TextOf("Edit4"), Expanded("$programs$Orvanta Demo"), "the offered folder");
  SetTextOf(run.Control("Edit4"), kFolder);
  run.PictureOfWizard("destination");
  PressKey(run.Wizard(), VK_RETURN);  // Enter presses Next, the default button

  run.WaitForPage(kComponentsPage);
  RemoteListView components(run.Control("ListView1"));
  const std::string names[] = {"Program files", "Examples", "Extra tools", "Uninstall support"};
  const bool ticked[] = {true, true, false, true};
  const bool required[] = {true, false, false, true};
  Expect(components.Count() == 4,
         "the list holds " + std::to_string(components.Count()) + " components, expected 4");
  for (int i = 0; i < 4; ++i) {
    ExpectText(components.ItemText(i), names[i], "component " + std::to_string(i));
    Expect(components.Checked(i) == ticked[i], names[i] + " ticked wrongly");
    Expect(components.Required(i) == required[i], names[i] + " greyed wrongly");
  }
  run.PictureOfWizard("components");
  // Program files is mandatory: its greyed box does not change. Whether the model kept the other
  // ticks shows in what the installation leaves. (The demo's optional components are a few bytes
  // each, too little to change the disk space shown.)
  components.SetChecked(0, false);
  Expect(components.Required(0), "the mandatory component's box changed");
  components.SetChecked(1, false);  // Examples off, on again, off
  WaitFor("Examples off", [&] { return !components.Checked(1); });
  run.PictureOfWizard("components-examples-off");
  components.SetChecked(1, true);
  WaitFor("Examples on again", [&] { return components.Checked(1); });
  components.SetChecked(1, false);
  components.SetChecked(2, true);  // Extra tools on
  WaitFor("Examples off and Extra tools on",
          [&] { return !components.Checked(1) && components.Checked(2); });
  run.PictureOfWizard("components-changed");

  Press(run.Control("Button3"));
  run.WaitForPage(kShortcutsPage);
  run.PictureOfWizard("shortcuts");
  Press(run.Control("CheckBox1"));  // no shortcut on the desktop
  WaitFor("the desktop box cleared", [&] { return !IsChecked(run.Control("CheckBox1")); });
  run.PictureOfWizard("shortcuts-changed");

  Press(run.Control("Button3"));
  run.WaitForPage(kFinishPage);
  ExpectText(run.TextOf("CheckBox4"), "Show the readme", "the Finish option");
  Expect(IsChecked(run.Control("CheckBox4")), "the Finish option is not ticked");
  run.PictureOfWizard("congratulations");
  Press(run.Control("CheckBox4"));  // do not open the readme at the end
  WaitFor("the Finish option cleared", [&] { return !IsChecked(run.Control("CheckBox4")); });
  run.PictureOfWizard("congratulations-no-readme");
  Press(run.Control("Button3"));  // Finish
  run.ExpectExit(0);

  const std::string folder = kFolder + "\\";
  for (const char* file : {"demo.exe", "readme.txt", "uninst.dat", "tools\\hello.txt"})
    ExpectFile(folder + file);
  ExpectNothingAt(folder + "examples");
  ExpectIni(folder + "demo.ini", "settings", "user", kUserName);
  ExpectIni(folder + "demo.ini", "settings", "company", kCompany);
  ExpectRegistry("HKLM\\SOFTWARE\\Orvanta Demo", "Path", folder);
  ExpectFile(kProgramsLink);
  ExpectNothingAt(kDesktopLink);
  ExpectFile("$windows$Orvanta.exe");
  ExpectRegistry(
      kUninstallKey, "UninstallString",
      "\"" + Expanded("$windows$") + "Orvanta.exe\" -uninstall \"" + folder + "uninst.dat\"");
}

// A file whose overwriting the script asks about: the question holds the run on the progress
// page, its animation playing; answered No, the file stays as it was and the next line runs.
void OverwriteQuestionRun(WizardRun& run) {
  run.Start("\"" + setupFolder + "orvanta.exe\" -install \"" + setupFolder + "overwrite.dat\"",
            setupFolder);
  run.WaitForWizard("Orvanta Overwrite Setup");
  run.WaitForPage(kWelcomePage);
  Press(run.Control("Button3"));
  HWND question = run.WaitForMessageBox("Confirm");
  MoveToCorner(question);  // it covers part of the page: moved aside, the page shows whole
  run.WaitForPage(kProgressPage);
  run.Picture(run.Wizard(), "installation-progress", run.Control("Animate1"));
  run.Answer(question, IDNO, "overwrite-question-no");
  run.WaitForPage(kFinishPage);
  run.PictureOfWizard("overwrite-finished");
  Press(run.Control("Button3"));  // Finish
  run.ExpectExit(0);
  std::string kept;
  platform::ReadFileContents(setupFolder + "kept.txt", kept);
  ExpectText(kept, "kept\n", "the file after the answer No");
  Expect(platform::DirectoryExists(setupFolder + "after"), "the line after the copy did not run");
}

// The uninstall started by the uninstall entry's command, as the system's list of programs starts
// it: Esc answered No on the way, and the close box on the last page, which closes without a
// question.
void Uninstall(WizardRun& run) {
  const std::string command = Registry(kUninstallKey, "UninstallString");
  Expect(command != "<missing>", "no uninstall entry");
  run.Start(command, setupFolder);
  run.WaitForWizard(kDemoTitle);
  run.WaitForPage(kWelcomePage);
  ExpectText(run.TextOf("Label3"), "Uninstall Orvanta Demo", "the title line");
  run.PictureOfWizard("uninstall-welcome");
  PressKey(run.Wizard(), VK_ESCAPE);  // Esc presses Cancel
  AnswerCancelQuestion(run, IDNO, "uninstall-cancel-question-no", kUninstallCancelQuestion);
  ExpectPageStays(run, kWelcomePage);

  Press(run.Control("Button3"));
  run.WaitForPage(kComponentsPage);
  // The log records each component's line as the setup script has it: Extra tools, installed
  // although not ticked at first, starts unticked and is ticked here to be removed too.
  RemoteListView components(run.Control("ListView1"));
  Expect(components.Count() == 3,
         "the list holds " + std::to_string(components.Count()) + " components, expected 3");
  Expect(components.Checked(0) && !components.Checked(1) && components.Checked(2),
         "the recorded components start ticked wrongly");
  run.PictureOfWizard("uninstall-components");
  components.SetChecked(1, true);
  WaitFor("Extra tools ticked", [&] { return components.Checked(1); });
  Press(run.Control("Button3"));
  run.WaitForPage(kFinishPage);
  WaitFor("the uninstall entry to go",
          [&] { return Registry(kUninstallKey, "DisplayName") == "<missing>"; });
  run.PictureOfWizard("uninstall-finished");
  CloseBox(run);
  run.ExpectExit(0);

  ExpectNothingAt(kFolder);
  ExpectNothingAt(kProgramsLink);
  ExpectNothingAt("$startmenuprog$Orvanta Demo");
  ExpectRegistry("HKLM\\SOFTWARE\\Orvanta Demo", "Path", "<missing>");
}

// A script of Western names on a Russian machine, whose ANSI code page (1251) has no "é", "ü",
// "ß", "€" or curly quotes: the title, the pages and the installed names show them as written.
void CodePageRun(WizardRun& run) {
  ExpectText(std::to_string(GetACP()), "1251", "the machine's ANSI code page");
  const std::string name = "Caf\xC3\xA9 M\xC3\xBCller \xE2\x80\x9CStra\xC3\x9F" "e\xE2\x80\x9D \xE2\x82\xAC";
  run.Start("\"" + setupFolder + "orvanta.exe\"", setupFolder);
  run.WaitForWizard(name + " Setup");
  run.WaitForPage(kWelcomePage);
  ExpectText(run.TextOf("Label2"),
             "This setup wizard will lead you through the installation of " + name + ".",
             "the Welcome page");
  run.PictureOfWizard("code-page-1251-welcome");
  Press(run.Control("Button3"));
  run.WaitForPage(kFinishPage);
  ExpectText(run.TextOf("Label19"),
             "The installation of " + name + " has been successfully completed.",
             "the last page");
  run.PictureOfWizard("code-page-1251-finished");
  Press(run.Control("Button3"));  // Finish
  run.ExpectExit(0);
  ExpectFile(setupFolder + "App\\Caf\xC3\xA9 M\xC3\xBCller\\Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC.txt");
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, std::function<void(WizardRun&)>> scenarios = {
      {"splash", SplashRun},
      {"cancel", CancelledRun},
      {"install", Installation},
      {"uninstall", Uninstall},
      {"overwrite", OverwriteQuestionRun},
      {"code-page", CodePageRun}};
  if ((argc != 4 && argc != 5) || !scenarios.count(argv[1])) {
    std::cerr << "usage: wizard_driver splash|cancel|install|uninstall|overwrite|code-page "
                 "<setup folder> <picture folder> [<setup executable>]\n";
    return 2;
  }
  setupFolder = AddTrailingBackslash(argv[2]);
  setupExecutable = argc == 5 ? argv[4] : setupFolder + "orvanta.exe";
  InitBuiltinVariables(machineVariables);
  WizardRun run(argv[3]);
  try {
    scenarios.at(argv[1])(run);
  } catch (const std::exception& failure) {
    std::cerr << "FAILED (" << argv[1] << "): " << failure.what() << "\n" << run.Diagnostics();
    return 1;
  }
  std::cout << argv[1] << ": passed\n";
  return 0;
}
