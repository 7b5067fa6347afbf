#pragma once
// What an installation leaves behind to undo itself: the uninstall log in the installation folder
// (a setup script of its own), the uninstaller copy in the Windows folder, and the entry in the
// system's list of uninstallable programs.
//
// An installation writes the log and the entry twice: once before its lines run, from what is
// known then (the ticked components, their uninstall sections, the earlier log), so that a run
// stopped or killed midway can still be removed through its entry; and again at the end, when the
// log takes its final form. Both writes merge the same earlier log, taken before the first, so the
// final log is the same as if it had been written once.
#include <string>
#include <vector>

#include "script/operation_failure.h"
#include "script/script_ini.h"
#include "script/variables.h"
#include "system/installed_paths.h"
#include "system/platform/system_error.h"
#include "wizard/list_controls.h"

// What the setup script's [general] section asks of the log: whether an uninstaller is made at
// all, and whether a log over an earlier one keeps the earlier one's components.
struct UninstallerSettings {
  bool MakeUninstaller = false;
  bool OverInstall = false;  // only together with MakeUninstaller
};

// Where WriteUninstallLog put the log ("$instdir$uninst.dat" as $instdir$ was then), and how that
// went.
struct WrittenLog {
  std::string Path;
  Outcome Written;
};

// The log at "$instdir$uninst.dat" as it was before this run wrote one.
struct EarlierLog {
  std::string Path;
  bool Existed = false;
  std::string Text;  // the file's bytes, put back as they were when this run's log goes elsewhere
  // The uses of shared files that the earlier installations recorded there and the product still
  // holds: none when no entry of the list runs that log (the product was uninstalled and its log
  // stayed behind), and none that an uninstall of the product counted down already.
  InstalledPaths SharedHeld;
};

// Takes the log at "$instdir$uninst.dat" as it is now, $instdir$ read in `variables`.
EarlierLog TakeEarlierLog(const TVariableTable& variables);

// Writes "$instdir$uninst.dat" from the setup script and the ticked entries of `components`, with
// the variables as `variables` hold them now, merging `earlier` when `settings` ask for that. The
// file is replaced in one step: a reader finds the old log or the new one, never a part. Should the
// log be written elsewhere than where `earlier` was taken (a line of the run moved $instdir$), the
// log there is put back as it was. The log keeps `made`, what this run made, together with what the
// earlier log there recorded (with or without the script's leave to merge components: what an
// earlier installation made is no more the user's for being installed over). Gives the log's path
// and Done when the log was written, or when `settings` ask for none.
WrittenLog WriteUninstallLog(const ScriptIni& script, const TListView& components,
                             const TVariableTable& variables, UninstallerSettings settings,
                             const EarlierLog& earlier, const InstalledPaths& made = {});
// The same, with the earlier log taken now.
WrittenLog WriteUninstallLog(const ScriptIni& script, const TListView& components,
                             const TVariableTable& variables, UninstallerSettings settings);

// Copies the running executable's program (a packed setup's stub alone, without its payload) to
// "$windows$Orvanta.exe" and writes the uninstall entry, whose
// command line starts that copy on the log at `logPath`, with the values of UninstallEntryValues
// for the ticked entries of `components`, and counts the entry's use of the copy once. Each step that failed is added to `failures`; the steps
// after it still run.
void RegisterUninstaller(const ScriptIni& script, const TListView& components,
                         const TVariableTable& variables, const std::string& logPath,
                         std::vector<OperationFailure>& failures);

// What the installations recorded in the log at `script` made; empty for a log that records
// nothing.
InstalledPaths InstalledPathsOf(const ScriptIni& script);

// The registry keys of the uninstall list's entries whose command runs the log at `logPath` (the
// same place, however spelled).
std::vector<std::string> EntriesOfLog(const std::string& logPath);

// Removes every entry of the uninstall list whose command runs the log at `logPath` (the same
// place, however spelled), giving up their uses of the uninstaller copy (and the copy with the
// last), and gives the names they showed in the list. For an uninstall whose log is gone: its
// entry could only fail again.
std::vector<std::string> RemoveEntriesOfLog(const std::string& logPath,
                                            const TVariableTable& variables);

// Removes the uninstall entry of `productName`, the product whose log this uninstall runs, giving
// up its use of the uninstaller copy first (RemoveUnusedUninstaller then removes the copy with the
// last use).
void RemoveUninstallEntry(const std::string& productName, const TVariableTable& variables);
