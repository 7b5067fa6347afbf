// The window front end on Windows: the wizard in the system's own windows.
#include "app/process_entry.h"
#include "app/window_front_end.h"
#include "frontends/win32/win32_application.h"

namespace {

int RunInNativeWindow(const std::vector<std::string>& arguments, const TranscriptWriter& log) {
  TMainForm form;
  TPrepareForm splash;
  Win32Application app(form, splash);
  return RunWindowProcess(app, arguments, form, splash, log);
}

}  // namespace

const WindowRunner kWindowRunner = RunInNativeWindow;
// Every Windows session has its desktop: no variable names it.
const bool kWindowNeedsDisplayVariable = false;
