#pragma once
// Carrying out one script line.
#include <string>

#include "script/run_context.h"
#include "script/script_line.h"
#include "system/installed_paths.h"

// Carries out the command of `line` and returns the result text, which is also stored under the
// line's result variable when it names one. The line is executed as run.VariableTable is now: one
// parsed before a variable it reads changed is parsed again. Any first field that names no command
// is the result itself, so '$x$=Hello' assigns. Operations that fail leave things as they were, are
// added to run.Failures, and the command still gives its result and the run goes on; a line shows
// an error box or stops the run only where its own fields ask for it. What a line's own rule
// passes over (a copy its overwrite rule or the user's No skips, a delete of what is already
// gone, a read that finds nothing) is no failure. A field that must hold a number and holds none ends the run with a
// FatalScriptError; whatever the command did before that stays done.
std::string ExecuteCommand(const ScriptLine& line, RunContext& run);

// Adds to `made` what `line` will make as the variables are now: the folders it will create and
// the file it will write when that is not there yet. For the log written before the lines run, so
// that an installation stopped or killed midway is removed as far as it got.
void RecordAheadOfTime(const ScriptLine& line, InstalledPaths& made);

// Deletes the running log when a line asked for that, then carries out again the folder removals
// it stood in the way of (saying nothing more in the status line). For the end of an uninstall,
// after its entry is gone.
void FinishRunningLog(RunContext& run);
