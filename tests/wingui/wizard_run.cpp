/*
 * Drives one process from launch to exit through its windows and turns each unmet expectation into
 * a thrown TestFailure. Start fills the process handles, and WaitForWizard then stores the window
 * that the control lookups, page waits and exit check work on, so it has to come before them.
 * Controls are located by pairing the window model's order with numeric IDs. Message boxes are
 * found separately among the process's top windows, and pictures of both kinds of window share one
 * running number.
 */
#include "tests/wingui/wizard_run.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "base/text.h"
#include "system/platform/file_access.h"
#include "tests/wingui/remote_window.h"
#include "tests/wingui/screen_picture.h"

namespace {

// Every control of the wizard has the ID 1000 + its place in the model's list of controls.
const int kFirstControlId = 1000;

// A control that shows exactly while its page does, for each page of the wizard.
const char* const kPageMarks[] = {"Label2",    "Memo1",     "Memo2",     "Edit1",  "Edit4",
                                  "ListView1", "CheckBox7", "GroupBox1", "Label19"};

}  // namespace

void Expect(bool condition, const std::string& failure) {
  if (!condition) throw TestFailure(failure);
}

void ExpectText(const std::string& seen, const std::string& expected, const std::string& what) {
  Expect(seen == expected, what + ": '" + seen + "', expected '" + expected + "'");
}

std::string SizeText(const ControlPlace& place) {
  return std::to_string(place.Width) + " x " + std::to_string(place.Height);
}

// Numbering continues from the count of entries listed in the folder, whatever they are: with 7
// entries the first picture is 08-.
WizardRun::WizardRun(std::string artifacts) : artifacts_(AddTrailingBackslash(artifacts)) {
  std::vector<platform::FolderEntry> entries;
  platform::ListFolder(artifacts_, entries);
  pictures_ = static_cast<int>(entries.size());
}

WizardRun::~WizardRun() {
  // Without a started process there is no handle to query or close.
  if (!process_.hProcess) return;
  if (Running()) TerminateProcess(process_.hProcess, 255);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool WizardRun::Running() const {
  // A zero timeout makes this a poll: the process handle is signalled only once the process has
  // ended.
  return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

void WizardRun::Start(const std::string& commandLine, const std::string& folder) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // CreateProcessA takes a writable command line, hence the copy.
  std::string line = commandLine;
  if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &process_))
    throw TestFailure("could not start " + commandLine);
}

void WizardRun::WaitForWizard(const std::string& title) {
  WaitFor("the wizard titled '" + title + "'", [&] {
    const std::vector<HWND> found = TopWindowsOf(ProcessId(), "OrvantaWizard", title.c_str());
    wizard_ = found.empty() ? nullptr : found.front();
    return wizard_ != nullptr;
  });
  ExpectText(ClientSizeOf(wizard_), SizeText(model_.Window.Place()), "the wizard's client area");
}

HWND WizardRun::Control(const std::string& name) {
  // The position in this list gives the ID, so the third control is sought as 1002. A different
  // order in the model would silently pick another window.
  const std::vector<TControl*> controls = model_.Controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    if (controls[i]->Name() != name) continue;
    HWND control = ChildWithId(wizard_, kFirstControlId + static_cast<int>(i));
    Expect(control != nullptr, "the wizard has no window for " + name);
    return control;
  }
  throw TestFailure("the window model has no control " + name);
}

std::string WizardRun::TextOf(const std::string& controlName) {
  // The leading :: reaches the free function that takes a window; the member of the same name
  // hides it here.
  return ::TextOf(Control(controlName));
}

bool WizardRun::Shows(const std::string& controlName) {
  // Windows counts a control as visible only if its parents are too, so one on a hidden page gives
  // false.
  return IsWindowVisible(Control(controlName));
}

// The page number indexes kPageMarks unchecked, so it must be 0 to 8.
void WizardRun::WaitForPage(int page) {
  const std::string caption = model_.WizardPages.PageCaption(page);
  // An uninstall keeps one title line on every page.
  const bool titled = TextOf("Label3").rfind("Uninstall ", 0) != 0;
  WaitFor("the page " + caption,
          [&] { return Shows(kPageMarks[page]) && (!titled || TextOf("Label3") == caption); });
}

HWND WizardRun::WaitForMessageBox(const std::string& title) {
  HWND box = nullptr;
  WaitFor("a message box titled '" + title + "'", [&] {
    const std::vector<HWND> found = TopWindowsOf(ProcessId(), "#32770", title.c_str());
    box = found.empty() ? nullptr : found.front();
    return box != nullptr;
  });
  return box;
}

std::string WizardRun::MessageText(HWND box) {
  HWND text = ChildWithId(box, 0xFFFF);
  Expect(text != nullptr, "the message box shows no text");
  return ::TextOf(text);
}

void WizardRun::Answer(HWND box, int buttonId, const std::string& pictureName) {
  // The picture has to come first, as the button press closes the box.
  Picture(box, pictureName);
  HWND button = ChildWithId(box, buttonId);
  Expect(button != nullptr, "the message box has no button " + std::to_string(buttonId));
  Press(button);
  WaitFor("the message box to close", [&] { return !IsWindow(box) || !IsWindowVisible(box); });
}

void WizardRun::Picture(HWND window, const std::string& name, HWND moving) {
  auto still = [&](const ScreenPicture& picture) {
    return moving ? WithoutPart(picture, window, moving) : picture;
  };
  ScreenPicture before, now = PictureOf(window);
  WaitFor("the window to stop changing", [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    before = std::move(now);
    now = PictureOf(window);
    // The width test keeps two empty pictures from passing as a still window. Only the comparison
    // leaves out the moving part; the saved picture includes it.
    return now.Width > 0 && still(now).Rows == still(before).Rows;
  });
  char number[8];
  std::snprintf(number, sizeof number, "%02d-", ++pictures_);
  lastPicture_ = artifacts_ + number + name + ".bmp";
  Expect(SaveBitmap(now, lastPicture_), "could not write " + lastPicture_);
}

void WizardRun::ExpectExit(DWORD code) {
  // Until the process ends, GetExitCodeProcess would report STILL_ACTIVE instead of the final
  // code.
  WaitFor("the process to end", [&] { return !Running(); });
  DWORD exitCode = 0;
  GetExitCodeProcess(process_.hProcess, &exitCode);
  Expect(exitCode == code,
         "exit code " + std::to_string(exitCode) + ", expected " + std::to_string(code));
  Expect(!IsWindow(wizard_), "the wizard window outlived its process");
}

std::string WizardRun::Diagnostics() const {
  std::string text = "last picture: " + lastPicture_ + "\n";
  // The handle is tested first so that a report can also be made before Start has succeeded.
  if (process_.hProcess && Running())
    text += "windows of the process:\n" + DescribeWindowsOf(ProcessId());
  return text;
}
