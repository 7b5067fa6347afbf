#pragma once
// Carrying out one script line.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "script/operation_failure.h"
#include "script/script_line.h"
#include "system/file_operations.h"
#include "system/installed_paths.h"

// What the run that executes its lines hands to each command, and what the commands learn for the
// ones after them.
struct RunContext {
  RunContext(bool& stopRequested, std::vector<OperationFailure>& failures,
             ProgressStep copyProgress)
      : StopRequested(stopRequested), Failures(failures), CopyProgress(std::move(copyProgress)) {}

  // The run's stop signal: a command whose line asks the run to stop sets it; nothing clears it.
  bool& StopRequested;
  // Where each command adds the operations of its line that failed.
  std::vector<OperationFailure>& Failures;
  // Steps the wizard's progress bar once per block a copy moves; empty where no bar follows.
  ProgressStep CopyProgress;
  // The folder the latest copy put its file into: a copy into the same folder need not ask for it
  // again. Should it have gone meanwhile, the copy that fails for want of it makes it after all.
  std::string FolderCopiedInto;
  // In an installation: where the lines add the folders they created and the files they wrote,
  // for the uninstall log. Null where nothing is recorded.
  InstalledPaths* Made = nullptr;
  // In an installation: the shared files whose use the product holds from an earlier
  // installation. A shared copy of one of them counts no further use, nor does a second copy of a
  // file within the run: an uninstall counts each file down once per product. Null: every shared
  // copy counts.
  const InstalledPaths* SharedHeld = nullptr;
  // In an uninstall: what the installation made, as its log records it; a tree removal takes that
  // alone. Null when the log records nothing (one written before logs kept the record).
  const InstalledPaths* Installed = nullptr;
  // Shows a text in the status line; empty where no page follows the run.
  std::function<void(const std::string&)> Tell;
  // In an uninstall: the log it runs. A line that deletes it only marks it to go; FinishRunningLog
  // deletes it once the entry is gone, so that an uninstall that dies on the way can still be
  // started again from its entry.
  std::string RunningLog;
  bool RunningLogToGo = false;
  // In an uninstall: asked before a shared file's use is counted down. False when this product's
  // use of it was counted down already, by an earlier run of the same uninstall that was cancelled
  // or killed; otherwise true, once the count-down is recorded. Empty: every use is counted down.
  std::function<bool(const std::string& file)> FirstRelease;
  // The folder removals that found the running log in their way, tried again once it is gone.
  std::vector<ScriptLine> AfterRunningLog;
};

// Carries out the command of `line` and returns the result text, which is also stored under the
// line's result variable when it names one. The line is executed as the variables are now: one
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
