#include "app/process_entry.h"

#include <exception>
#include <memory>

#include "app/carried_payload.h"
#include "app/command_line.h"
#include "app/exit_codes.h"
#include "base/text.h"
#include "frontends/headless/recording_application.h"
#include "run/installation_run.h"
#include "run/uninstall_log.h"
#include "script/line_at_work.h"
#include "system/application.h"
#include "system/platform/files.h"
#include "system/platform/standard_streams.h"
#include "system/setup_source.h"

namespace {

// The usage message in a warning box; sets StopRequested.
void ShowUsage(TMainForm& form) {
  App().ShowMessage(StandardMessage(MessageKind::Warning, kUsageText, MessageButtons::Ok));
  form.StopRequested = true;
}

// True when the command line asks for the uninstall of a log that is not there.
bool NamesMissingLog(const std::vector<std::string>& arguments) {
  return arguments.size() == 2 && LowerAscii(arguments[0]) == "-uninstall" &&
         !platform::FileExists(arguments[1]);
}

// An uninstall started from an entry whose log is gone can remove nothing, and its entry would
// fail the same way at every try: the entry goes, the user is told, and the run ends as one that
// failed. False when the command line asks for no such uninstall, or no entry runs that log.
bool RemoveEntryOfMissingLog(const std::vector<std::string>& arguments, TMainForm& form,
                             RunContext& run) {
  if (!NamesMissingLog(arguments)) return false;
  const std::string& log = arguments[1];
  const std::vector<std::string> names = RemoveEntriesOfLog(log, run.VariableTable);
  if (names.empty()) return false;
  RecordFailure(run.Failures, "uninstaller", log, Failed(SystemError::FileNotFound));
  for (const std::string& name : names)
    App().ShowMessage(StandardMessage(
        MessageKind::Error,
        "The uninstall information " + log + " is missing, so " + name +
            " cannot be removed. Its entry has been taken off the list of installed programs.",
        MessageButtons::Ok));
  form.SetupFinished = true;
  form.StopRequested = true;
  return true;
}

// A failure that ends the run (FatalScriptError) leaves this routine uncaught, before the message
// loop.
void RunProcess(const std::vector<std::string>& arguments, TMainForm& form, TPrepareForm& splash,
                RunContext& run, const RunOptions& options) {
  splash.LoadPictures();
  splash.Window.SetVisible(true);
  App().ProcessMessages();
  form.LoadPictures();

  form.UninstallMode = false;
  form.Navigate(NavigationSender::Application);
  // A packed setup's own script is the one it carries, taken out for the profile reader.
  const std::string defaultScript = SetupFiles().PathToOpen(
      AddTrailingBackslash(FolderPart(platform::ExecutablePath())) + "install.dat");
  const ScriptChoice choice = ChooseScript(arguments, defaultScript, platform::FileExists);
  if (RemoveEntryOfMissingLog(arguments, form, run)) {
    // Nothing more to do: the entry is gone and the user was told why.
  } else if (options.silent && NamesMissingLog(arguments)) {
    App().ShowMessage(StandardMessage(
        MessageKind::Error, "The uninstall information " + arguments[1] + " is missing.",
        MessageButtons::Ok));
    form.StopRequested = true;
  } else if (choice.mode == RunMode::Usage) {
    ShowUsage(form);
  } else {
    const std::string used = SetupFiles().NameInSetup(choice.scriptPath);
    // Whoever named a script that is not there learns which one runs instead.
    if (!choice.missingScript.empty())
      platform::WriteStandardError(
          PrintableExcerpt("The setup script " + choice.missingScript + " does not exist; " +
                               "installing from " + used + " beside the program instead.",
                           2000) +
          "\n");
    App().ScriptChosen(used);
    if (choice.mode == RunMode::Uninstall) {
      form.UninstallMode = true;
      form.Navigate(NavigationSender::Application);
    }
    RunScript(choice.scriptPath, form, splash, run, options.lockWaitSeconds);
  }
  if (form.StopRequested) App().CloseMainForm();
  App().RunMessageLoop();
}

}  // namespace

int RunProcessUnder(Application& app, const std::vector<std::string>& arguments, TMainForm& form,
                    TPrepareForm& splash, RunContext& run, const RunOptions& options) {
  SetApp(&app);
  int code = kFatalExitCode;
  // The payload is checked before anything else happens, so that a damaged download ends with
  // the machine as it was.
  const std::string program = platform::ExecutablePath();
  std::unique_ptr<payload::Reader> payload;
  const CarriedPayload carried = OpenCarriedPayload(program, payload);
  if (carried == CarriedPayload::Damaged) {
    app.ShowMessage(StandardMessage(MessageKind::Error, kDamagedSetupText, MessageButtons::Ok));
    SetApp(nullptr);
    return code;
  }
  // Its files lie in the executable's folder, where a folder setup has them; it goes when the
  // process ends, and with it whatever the run took out of the payload.
  SetupSource source = carried == CarriedPayload::Sound
                           ? SetupSource(AddTrailingBackslash(FolderPart(program)), std::move(payload))
                           : SetupSource();
  UseSetupSource(&source);
  try {
    RunProcess(arguments, form, splash, run, options);
    code = !form.SetupFinished    ? kUnfinishedExitCode
           : run.Failures.empty() ? kFinishedExitCode
                                  : kFailuresExitCode;
  } catch (const MachineBusy& busy) {
    platform::WriteStandardError(std::string("orvanta: ") + busy.what() + "\n");
    app.ShowMessage(StandardMessage(MessageKind::Error, busy.what(), MessageButtons::Ok));
    code = kBusyExitCode;
  } catch (const std::exception& failure) {
    // The box keeps the failure's own words; where in the script it happened goes to whoever
    // started the process and to the record of the run.
    MessageRequest box = StandardMessage(MessageKind::Error, failure.what(), MessageButtons::Ok);
    // Found in the script as the run read it, named as the setup names it (a packed setup's script
    // was read where the run took it out).
    box.context = PlaceOfLine(run.ScriptPath, run.AtWork);
    const std::string& read = run.ScriptPath;
    if (!box.context.empty() && box.context.compare(0, read.size(), read) == 0)
      box.context = SetupFiles().NameInSetup(read) + box.context.substr(read.size());
    if (!box.context.empty())
      platform::WriteStandardError(PrintableExcerpt(box.context + ": error: " + failure.what(), 2000) +
                                   "\n");
    app.ShowMessage(box);
  }
  UseSetupSource(nullptr);
  SetApp(nullptr);
  return code;
}

int RunWindowProcess(Application& app, const std::vector<std::string>& arguments, TMainForm& form,
                     TPrepareForm& splash, const TranscriptWriter& log) {
  RunContext run(form.StopRequested);
  if (!log) return RunProcessUnder(app, arguments, form, splash, run);
  RecordingApplication recorded(app, form, run.Failures, log);
  const int code = RunProcessUnder(recorded, arguments, form, splash, run);
  recorded.ReportExit(code);
  return code;
}
