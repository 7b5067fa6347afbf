#pragma once
// One whole installation or uninstall, from the opened setup script to the Congratulations page.
#include <string>

#include "run/machine_turn.h"
#include "script/run_context.h"
#include "wizard/main_form.h"
#include "wizard/prepare_form.h"

// Takes the machine's turn first, waiting up to `lockWaitSeconds` for another run (MachineTurn);
// then configures `form` from the setup script at `scriptPath`, runs its [initialization] lines,
// releases `splash` and shows the wizard, waits through the application object until the user
// reaches the Installation Progress page, then runs [beforeinstall], the ticked components' lines
// with status text and progress, writes the uninstall log, runs [finalization], registers the
// uninstaller (or, in UninstallMode, removes the uninstall entry) and shows the last page with
// Finish. Returns early, leaving the rest undone, as soon as StopRequested is set after a line or
// a handled message. A FatalScriptError (a script version other than 1, a text that is no number
// where a line needs one) leaves the run uncaught; what was done before it stays done. `run`,
// whose StopRequested is the form's, keeps what the run leaves: its failures, and the line a
// failure that ended it stopped at.
void RunScript(const std::string& scriptPath, TMainForm& form, TPrepareForm& splash,
               RunContext& run, int lockWaitSeconds = kWaitWithoutLimit);
