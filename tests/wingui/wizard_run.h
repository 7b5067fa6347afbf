#pragma once
// One run of the executable under test, watched and driven through its windows as a person would
// use them: the wizard found by its window class and title, its controls by their names in the
// window model, message boxes answered by their buttons, and a picture of every page and box kept.
// Every wait has a time limit; a wait that runs out, or a check that fails, throws TestFailure.
#include <windows.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "wizard/main_form.h"

struct TestFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// How long one wait may take: the wizard's first window under Wine on a busy machine included.
constexpr std::chrono::seconds kWaitLimit{30};

// Polls `condition` until it holds; fails, naming `what`, when the limit runs out first.
template <typename Condition>
void WaitFor(const std::string& what, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline)
      throw TestFailure("gave up waiting for " + what);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void Expect(bool condition, const std::string& failure);
void ExpectText(const std::string& seen, const std::string& expected, const std::string& what);

// The size of a place in a window's layout, written as ClientSizeOf writes a window's.
std::string SizeText(const ControlPlace& place);

class WizardRun {
 public:
  // Pictures go to `artifacts` (a folder, Windows path), numbered on from those already there.
  explicit WizardRun(std::string artifacts);
  // A run still going when the test ends (a failure) is ended.
  ~WizardRun();
  WizardRun(const WizardRun&) = delete;
  WizardRun& operator=(const WizardRun&) = delete;

  void Start(const std::string& commandLine, const std::string& folder);

  // Waits for the wizard window titled `title`, at the size of its layout.
  void WaitForWizard(const std::string& title);
  HWND Wizard() const { return wizard_; }
  // A control of the wizard by its name in the window model.
  HWND Control(const std::string& name);
  std::string TextOf(const std::string& controlName);
  bool Shows(const std::string& controlName);
  // Waits until page `page` shows; in an installation the title line names it too.
  void WaitForPage(int page);

  // Waits for a message box titled `title` and returns it.
  HWND WaitForMessageBox(const std::string& title);
  // The text a message box shows.
  std::string MessageText(HWND box);
  // Keeps a picture of the box as `pictureName`, presses its button `buttonId` (IDOK, IDYES,
  // IDNO) and waits for it to close.
  void Answer(HWND box, int buttonId, const std::string& pictureName);

  // Waits until the window looks the same twice in a row, then keeps its picture as the next
  // artifact, NN-`name`.bmp. The place of `moving`, a part that never stands still (an
  // animation), is left out of the comparison.
  void Picture(HWND window, const std::string& name, HWND moving = nullptr);
  void PictureOfWizard(const std::string& name) { Picture(wizard_, name); }

  // Waits for the process to end and checks its exit code; the wizard must be gone.
  void ExpectExit(DWORD code);

  DWORD ProcessId() const { return process_.dwProcessId; }
  // What a failure report adds: the last picture and the process's windows.
  std::string Diagnostics() const;

 private:
  bool Running() const;

  std::string artifacts_;
  int pictures_ = 0;
  std::string lastPicture_ = "(none)";
  PROCESS_INFORMATION process_{};
  HWND wizard_ = nullptr;
  TMainForm model_;
};
