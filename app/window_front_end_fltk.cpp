// The window front end on Linux: the wizard in FLTK windows.
#include <iostream>

#include "app/exit_codes.h"
#include "app/process_entry.h"
#include "app/window_front_end.h"
#include "frontends/fltk/fltk_application.h"

namespace {

int RunInFltkWindow(const std::vector<std::string>& arguments, const TranscriptWriter& log) {
  if (!OpenToolkit()) {
    std::cerr << "orvanta: cannot open a window on the display\n";
    return kUnfinishedExitCode;
  }
  TMainForm form;
  TPrepareForm splash;
  FltkApplication app(form, splash);
  return RunWindowProcess(app, arguments, form, splash, log);
}

}  // namespace

const WindowRunner kWindowRunner = RunInFltkWindow;
// FLTK draws through X11.
const bool kWindowNeedsDisplayVariable = true;
