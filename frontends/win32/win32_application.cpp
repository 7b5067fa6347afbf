#include "frontends/win32/win32_application.h"

#include <commctrl.h>

#include <chrono>
#include <exception>

#include "frontends/win32/art_resources.h"
#include "frontends/win32/dpi_scaling.h"
#include "frontends/win32/folder_browser.h"
#include "frontends/win32/message_box.h"
#include "frontends/win32/system_menu_setup.h"
#include "frontends/win32/window_classes.h"
#include "system/platform/processes.h"
#include "wizard/control_wiring.h"
#include "wizard/keyboard_focus.h"

namespace {

// How often a long piece of work looks at the window's messages: often enough that a click is
// handled within a few milliseconds, so Cancel stops the run after the line in progress, and
// seldom enough that a copy, which pumps once per 4 KiB block, does not slow down.
constexpr int64_t kCheckIntervalMicroseconds = 2000;

int64_t NowMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Registers the common controls this front end uses and returns the screen's DPI, which every
// place of the layout is scaled by.
int StartCommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES |
                                                     ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS |
                                                     ICC_ANIMATE_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

std::vector<TControl*> SplashControls(TPrepareForm& splash) {
  return {&splash.Window, &splash.Icon, &splash.PreparingLabel, &splash.WaitLabel};
}

}  // namespace

Win32Application::Win32Application(TMainForm& form, TPrepareForm& splash)
    : form_(form),
      dpi_(StartCommonControls()),
      fonts_(dpi_),
      splashWindow_(kSplashClassName, WindowFrame::ToolWindow, SplashControls(splash), fonts_,
                    dpi_, failures_),
      main_(kWizardClassName, WindowFrame::Dialog, form.Controls(), fonts_, dpi_, failures_) {
  Wire();
}

void Win32Application::Wire() {
  const FormWiring wiring = WireMainForm(form_);
  const Forwarder forward = [this](const std::function<void()>& call) { Forward(call); };
  for (const ControlWiring& entry : wiring.Controls)
    main_.ActionsOf(*entry.Control) = Forwarded(entry.Actions, forward);
  main_.SetDefaultButton(*wiring.DefaultButton);
  main_.SetCancelButton(*wiring.CancelButton);
  main_.AboutChosen = [this] { Run(main_.ActionsOf(form_.BannerImage).Clicked); };
  main_.EntryFocus = [this] { return PageEntryFocus(form_); };

  // The look the layout gives some controls: the teal banner in its lowered panel, the bold
  // title line, the components' icons.
  main_.SetBackground(form_.BannerPanel, kTeal);
  main_.SetSunken(form_.BannerPanel);
  main_.SetFont(form_.TitleLabel, fonts_.Title());
  main_.SetListIcons(
      form_.ComponentList,
      StripImageList(kComponentIcons, form_.ComponentImages.ImageWidth, PictureScale(dpi_)));
  main_.AddHints();
  SetUpSystemMenu(main_.Handle());
}

// A failure in a handler that the user set off is shown in an error box and the wizard goes on,
// as in every front end; only a failure outside the handlers ends the run.
void Win32Application::Forward(const std::function<void()>& call) {
  if (failures_.Failed()) return;  // the run is ending: nothing more is done for the user
  failures_.Run([&] {
    try {
      call();
    } catch (const std::exception& failure) {
      App().ShowMessage(StandardMessage(MessageKind::Error, failure.what(), MessageButtons::Ok));
    }
    Repaint();
  });
}

void Win32Application::Repaint() {
  splashWindow_.RefreshChanged();
  main_.RefreshChanged();
}

void Win32Application::Dispatch(MSG& message) {
  // The dialog manager gives the wizard Tab, Enter, Esc and the accelerators.
  if (IsDialogMessageW(main_.Handle(), &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Win32Application::ProcessMessages() {
  Repaint();
  const int64_t now = NowMicroseconds();
  if (now - lastCheck_ >= kCheckIntervalMicroseconds) {
    lastCheck_ = now;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
    Repaint();
  }
  failures_.RethrowOutsideCallbacks();
}

void Win32Application::HandleMessage() {
  Repaint();
  MSG message;
  if (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
  Repaint();
  failures_.RethrowOutsideCallbacks();
}

void Win32Application::RunMessageLoop() {
  Repaint();
  while (!form_.Closed()) HandleMessage();
}

HWND Win32Application::Owner() const {
  if (IsWindowVisible(main_.Handle())) return main_.Handle();
  if (IsWindowVisible(splashWindow_.Handle())) return splashWindow_.Handle();
  return nullptr;
}

MessageAnswer Win32Application::ShowMessage(const MessageRequest& request) {
  Repaint();
  return ShowNativeMessageBox(Owner(), request);
}

void Win32Application::OpenDocument(const std::string& file, const std::string& folder) {
  platform::ShellOpen(file, "", folder);
}

std::optional<std::string> Win32Application::BrowseForFolder(const std::string& title,
                                                             const std::string& startFolder) {
  Repaint();
  return BrowseShellFolder(Owner(), title, startFolder);
}

void Win32Application::CloseMainForm() {
  form_.Close();
  Repaint();
}
