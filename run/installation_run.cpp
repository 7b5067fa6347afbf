#include "run/installation_run.h"

#include <vector>

#include "script/builtin_variables.h"
#include "script/command_interpreter.h"
#include "script/script_error.h"
#include "script/script_ini.h"
#include "base/text.h"
#include "run/held_text.h"
#include "run/log_integrity.h"
#include "run/machine_turn.h"
#include "run/run_outcome.h"
#include "run/shared_releases.h"
#include "run/source_sizes.h"
#include "run/uninstall_log.h"
#include "run/uninstaller_uses.h"
#include "run/wizard_setup.h"
#include "run/work_list.h"
#include "system/application.h"
#include "system/platform/registry_keys.h"

namespace {

// Runs a section's lines in order; false when a line asked the run to stop. The lines may make or
// change the files that copies take, so the sizes measured before them are measured again.
bool RunSection(const ScriptIni& script, const std::string& name, std::vector<std::string>& buffer,
                RunContext& run, SourceSizes& sizes) {
  script.ReadSection(name, buffer);
  if (!buffer.empty()) sizes.Forget();
  for (size_t i = 0; i < buffer.size(); ++i) {
    run.AtWork = {name, i};
    ExecuteCommand(run.Parse(buffer[i]), run);
    run.AtWork = {};
    if (run.StopRequested) return false;
  }
  return true;
}

// The user's turn: one message at a time until the progress page shows.
bool WaitForProgressPage(TMainForm& form, const RunContext& run) {
  for (;;) {
    App().HandleMessage();
    if (run.StopRequested) return false;
    if (form.WizardPages.PageIndex() == kProgressPage) return true;
  }
}

// False when the run was stopped between two lines.
bool ExecuteWorkList(CollectedWork& work, TMainForm& form, RunContext& run) {
  int done = 0;
  for (size_t i = 0; i < work.Lines.size(); ++i) {
    ScriptLine& line = work.Lines[i];
    run.AtWork = work.Places[i];
    // A line that reads a variable an earlier line has changed shows and runs as it reads now.
    if (!ReadsAsParsed(line, run.VariableTable)) line = run.Parse(line.Text());
    const std::string status = StatusTextFor(line);
    if (!status.empty()) form.ShowStatus(status);
    App().ProcessMessages();
    ExecuteCommand(std::move(line), run);
    run.AtWork.Clear();
    done += kUnitsPerLine;
    form.ShowProgress(done);
    App().ProcessMessages();
    if (run.StopRequested) return false;
  }
  return true;
}

// Before the first line of an installation runs: the log and the entry as they will be if every
// line succeeds, so that a run that stops or dies midway can be removed through its entry. A log
// that cannot be written now is tried again, and reported, at the end. The log and the folders
// made for it are the installation's own from here on.
void RegisterInAdvance(const ScriptIni& script, const TListView& components,
                       const TVariableTable& variables, UninstallerSettings settings,
                       const EarlierLog& earlier, InstalledPaths& made) {
  if (!settings.MakeUninstaller) return;
  for (const std::string& folder : InstalledPaths::MissingFolders(FolderPart(earlier.Path)))
    made.AddFolder(folder);
  made.AddFile(earlier.Path);
  std::vector<OperationFailure> reportedAtTheEnd;
  const WrittenLog log = WriteUninstallLog(script, components, variables, settings, earlier, made);
  if (log.Written) RegisterUninstaller(script, components, variables, log.Path, reportedAtTheEnd);
}

bool AnyUnticked(const TListView& components) {
  for (const ComponentItem& item : components.Items())
    if (!item.Checked) return true;
  return false;
}

void ShowFinishPage(TMainForm& form, const RunContext& run, bool componentKept) {
  std::vector<std::string> failures;
  for (const OperationFailure& failure : run.Failures) failures.push_back(FailureListLine(failure));
  form.ShowFinishPage(failures, componentKept);
}

// The registry holds the machine's folders and what the run records. A run that could not read and
// write it would take those folders for missing (and install beside the current folder) and
// record nothing, so it ends before anything is installed.
void RequireRegistry() {
  const std::string reason = platform::RegistryUnusableReason();
  if (!reason.empty()) throw FatalScriptError("The registry cannot be used: " + reason + ".");
}

}  // namespace

void RunScript(const std::string& scriptPath, TMainForm& form, TPrepareForm& splash,
               RunContext& run, int lockWaitSeconds) {
  const bool uninstall = form.UninstallMode;
  const ScriptIni script(scriptPath);
  run.ScriptPath = scriptPath;
  run.CopyProgress = [&form] { form.AdvanceProgress(); };
  // Said between the lines' own status texts: what a line kept, and why.
  run.Tell = [&form](const std::string& text) { form.ShowStatus(text); };
  const MachineTurn turn(splash, lockWaitSeconds);
  RequireRegistry();
  if (uninstall) {
    RequireUnchangedLog(scriptPath);
    run.FirstRelease = FirstReleaseRecorder(scriptPath);
  }
  TVariableTable& variables = run.VariableTable;
  variables.LimitTotalSize(HeldTextLimit(script));
  InitBuiltinVariables(variables);
  std::vector<std::string> buffer;
  // Measured for the components list, and again for the WorkList only where lines ran between.
  SourceSizes sizes;
  const UninstallerSettings settings = ConfigureWizard(script, form, run, sizes);
  form.ExpandVariables = [&variables](std::string& text) { variables.Expand(text); };

  if (run.StopRequested || !RunSection(script, "initialization", buffer, run, sizes)) return;
  FillInputFields(form, variables);
  splash.Window.SetVisible(false);
  form.CheckDestination();
  form.Window.SetVisible(true);

  if (!WaitForProgressPage(form, run)) return;
  form.EnterProgressPage();
  if (run.StopRequested) return;
  TakeUserInput(form, variables);
  if (!RunSection(script, "beforeinstall", buffer, run, sizes) || run.StopRequested) return;

  CollectedWork work = CollectWorkList(script, form, run, sizes);
  // In an uninstall: a recorded component was left unticked, so it stays on the machine.
  const bool componentKept = uninstall && AnyUnticked(form.ComponentList);
  form.StartProgress(ProgressMaximum(work.Lines.size(), work.Blocks));
  if (run.StopRequested) return;
  const EarlierLog earlier = TakeEarlierLog(variables);
  InstalledPaths made;
  const InstalledPaths installed = uninstall ? InstalledPathsOf(script) : InstalledPaths();
  if (uninstall && !installed.Empty()) run.Installed = &installed;
  if (uninstall) run.RunningLog = scriptPath;
  // What the installation makes is recorded only for its log.
  if (!uninstall && settings.MakeUninstaller) {
    run.Made = &made;
    for (const ScriptLine& line : work.Lines) RecordAheadOfTime(line, made);
  }
  if (!uninstall) run.SharedHeld = &earlier.SharedHeld;
  if (!uninstall) RegisterInAdvance(script, form.ComponentList, variables, settings, earlier, made);
  script.ForgetText();
  if (!ExecuteWorkList(work, form, run) || run.StopRequested) return;

  form.ShowFinalizing();
  App().ProcessMessages();
  const WrittenLog logged =
      WriteUninstallLog(script, form.ComponentList, variables, settings, earlier, made);
  RecordFailure(run.Failures, "uninstaller", logged.Path, logged.Written);
  if (!RunSection(script, "finalization", buffer, run, sizes)) return;
  // Without its log an entry would start an uninstall of nothing.
  if (uninstall) {
    RemoveUninstallEntry(form.ProductName, variables);
    RecordFailure(run.Failures, "uninstaller", UninstallerCopyPath(variables),
                  RemoveUnusedUninstaller(variables));
    FinishRunningLog(run);
  } else if (settings.MakeUninstaller && logged.Written) {
    RegisterUninstaller(script, form.ComponentList, variables, logged.Path, run.Failures);
  }
  ShowFinishPage(form, run, componentKept);
}
