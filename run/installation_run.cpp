#include "run/installation_run.h"

#include <vector>

#include "script/builtin_variables.h"
#include "script/command_interpreter.h"
#include "script/script_ini.h"
#include "script/script_module.h"
#include "script/section_reader.h"
#include "run/uninstall_log.h"
#include "run/wizard_setup.h"
#include "run/work_list.h"
#include "system/application.h"

namespace {

// While the run holds the window, a copy steps its progress bar once per block; the hook goes
// again when the run returns, however it returns, so it never outlives the window.
class CopyProgressHook {
 public:
  explicit CopyProgressHook(TProgressBar& bar) {
    Script().CopyProgress = [&bar] { bar.SetPosition(bar.Position() + 1); };
  }
  ~CopyProgressHook() { Script().CopyProgress = nullptr; }
  CopyProgressHook(const CopyProgressHook&) = delete;
  CopyProgressHook& operator=(const CopyProgressHook&) = delete;
};

bool Stopped() { return Script().StopRequested; }

// Runs a section's lines in order; false when a line asked the run to stop.
bool RunSection(const std::string& scriptPath, const std::string& name,
                std::vector<std::string>& buffer) {
  ReadSection(scriptPath, name, buffer);
  for (const std::string& line : buffer) {
    ExecuteCommand(line);
    if (Stopped()) return false;
  }
  return true;
}

// The user's turn: one message at a time until the progress page shows.
bool WaitForProgressPage(TMainForm& form) {
  for (;;) {
    App().HandleMessage();
    if (Stopped()) return false;
    if (form.Notebook1.PageIndex() == kProgressPage) return true;
  }
}

void PrepareProgressPage(TMainForm& form) {
  if (Script().UninstallMode) {
    form.Animate1.MoveTo(form.Animate1.Place().Left - 12, form.Animate1.Place().Top);
    form.StatLabel.SetText("Preparing deinstallation...");
    form.Animate1.Play(AnimationClip::DeleteFile);
  } else {
    form.StatLabel.SetText("Preparing installation...");
    form.Animate1.Play(AnimationClip::CopyFile);
  }
}

// False when the run was stopped between two lines.
bool ExecuteWorkList(TMainForm& form) {
  TProgressBar& bar = form.ProgressBar1;
  int done = 0;
  for (const std::string& line : form.ListBox1.Items()) {
    SplitScriptLine(line);
    const std::string status = StatusTextFor(Script().CommandFields);
    if (!status.empty()) form.StatLabel.SetText(status);
    App().ProcessMessages();
    ExecuteCommand(line);
    done += kUnitsPerLine;
    form.ProgLabel.SetText(ProgressPercentText(done, bar.Max()));
    // Takes back the steps a copy added, or jumps past a copy that read fewer blocks.
    bar.SetPosition(done);
    App().ProcessMessages();
    if (Stopped()) return false;
  }
  return true;
}

void ShowFinishPage(TMainForm& form) {
  form.Notebook1.SetPageIndex(kFinishPage);
  if (!Script().UninstallMode) form.Label3.SetText(form.Notebook1.PageCaption(kFinishPage));
  form.Button4.SetEnabled(false);
  form.Button2.SetEnabled(false);
  form.Button3.SetEnabled(true);
  form.Button3.SetText("&Finish");
  Script().SetupFinished = true;
}

}  // namespace

void RunScript(const std::string& scriptPath, TMainForm& form, TPrepareForm& splash) {
  const bool uninstall = Script().UninstallMode;
  CopyProgressHook hook(form.ProgressBar1);
  InitBuiltinVariables();
  std::vector<std::string> buffer;
  ConfigureWizard(ScriptIni(scriptPath), form);

  if (Stopped() || !RunSection(scriptPath, "initialization", buffer)) return;
  FillInputFields(form);
  splash.Window.SetVisible(false);
  form.Edit4Change();
  form.Window.SetVisible(true);

  if (!WaitForProgressPage(form)) return;
  PrepareProgressPage(form);
  if (Stopped()) return;
  TakeUserInput(form);
  if (!RunSection(scriptPath, "beforeinstall", buffer) || Stopped()) return;

  const int64_t blocks = CollectWorkList(scriptPath, form);
  form.ProgressBar1.SetMax(ProgressMaximum(form.ListBox1.Items().size(), blocks));
  form.ProgressBar1.SetPosition(0);
  if (Stopped() || !ExecuteWorkList(form) || Stopped()) return;

  form.StatLabel.SetText("Finalize installation...");
  form.ProgressBar1.SetPosition(form.ProgressBar1.Max());
  App().ProcessMessages();
  WriteUninstallLog(scriptPath, form.ListView1);
  if (!RunSection(scriptPath, "finalization", buffer)) return;
  if (uninstall)
    RemoveUninstallEntry(scriptPath);
  else if (Script().MakeUninstaller)
    RegisterUninstaller(scriptPath);
  ShowFinishPage(form);
}
