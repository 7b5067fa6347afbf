#pragma once
// The process from the splash window to the end of the application's message loop, under the
// application object that the front end installed.
#include <string>
#include <vector>

#include "frontends/headless/transcript_recorder.h"
#include "run/machine_turn.h"
#include "script/run_context.h"
#include "system/application.h"
#include "wizard/main_form.h"
#include "wizard/prepare_form.h"

// How a run is to go, beyond the script the command line names.
struct RunOptions {
  // The -silent switch: a named uninstall log that is missing is an error then, as a deployment
  // tool that asked to remove a product must not find another installed instead.
  bool silent = false;
  // How long to wait for another run that holds the machine before ending with exit code 4.
  int lockWaitSeconds = kWaitWithoutLimit;
};

// Shows `splash`, creates `form` hidden on its first page, chooses the run from `arguments`
// (without the program name) and runs it, or shows the usage message, then closes the window when
// the run was stopped and runs the message loop until the window has closed; all this under
// `app`, installed as the application object while it runs: a failure that ends
// the run is shown in `app`'s error box, with the place `run` stopped at. `run` is the run's, its
// StopRequested the form's. Returns the process's exit code (app/exit_codes.h): 1 after such a
// failure, 4 when another run held the machine too long, else how far the run got and whether
// anything in it failed.
int RunProcessUnder(Application& app, const std::vector<std::string>& arguments, TMainForm& form,
                    TPrepareForm& splash, RunContext& run, const RunOptions& options = {});

// As RunProcessUnder with a window front end as `app`; when `log` is set, what the run shows is
// written to it as the transcript a headless run writes, ending with its exit line.
int RunWindowProcess(Application& app, const std::vector<std::string>& arguments, TMainForm& form,
                     TPrepareForm& splash, const TranscriptWriter& log);
