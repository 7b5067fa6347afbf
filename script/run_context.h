#pragma once
// The state of one run, handed down to the interpreter and to each command.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "script/line_at_work.h"
#include "script/operation_failure.h"
#include "script/script_line.h"
#include "script/variables.h"
#include "system/file_operations.h"
#include "system/installed_paths.h"

// One run of a setup script or uninstall log: what its lines share, what each command learns for
// the ones after it, and what the run leaves for whoever started it (the failures, the line a
// failure that ended the run stopped at). Made by whoever starts the run and handed down to every
// line; it outlives the run, so that its end can be reported whichever way the run ended.
struct RunContext {
  explicit RunContext(bool& stopRequested) : StopRequested(stopRequested) {}
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  // Parses `text` with the variables as they are now.
  ScriptLine Parse(std::string text) const { return ParseLine(VariableTable, std::move(text)); }

  // The run's stop signal, the wizard's own: a command whose line asks the run to stop sets it, as
  // does the user who cancels; nothing clears it.
  bool& StopRequested;
  // The script's variables: the built-in ones, the user's input and whatever the lines set.
  TVariableTable VariableTable;
  // Every operation of this run that failed, in the order they failed; the front ends show them.
  std::vector<OperationFailure> Failures;
  // The setup script (or uninstall log) the run reads, as the run was given it.
  std::string ScriptPath;
  // The line the run is carrying out, while it does.
  LineAtWork AtWork;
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
