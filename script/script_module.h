#pragma once
// The process-wide state of the script engine, kept in one place with one reset routine.
#include <string>

#include <vector>

#include "script/command_fields.h"
#include "script/line_at_work.h"
#include "script/operation_failure.h"
#include "script/script_line.h"
#include "script/variables.h"

struct ScriptModule {
  TVariableTable VariableTable;
  TCommandFields CommandFields;  // the most recently split line
  bool StopRequested = false;    // once set, never cleared: no further line runs
  bool UninstallMode = false;
  bool SetupFinished = false;    // the Finish button is showing
  std::string ProductName = "Orvanta";
  // Which of the optional wizard pages the setup script uses (pages 1 to 6).
  bool ShowLicense = false;
  bool ShowReadme = false;
  bool ShowUserInfo = false;
  bool ShowDestination = false;
  bool ShowComponents = false;
  bool ShowShortcuts = false;
  bool OverInstall = false;      // only together with MakeUninstaller
  bool MakeUninstaller = false;  // register the uninstaller at the end of an installation
  // "$instdir$uninst.dat", set by every run when it comes to write the uninstall log.
  std::string UninstallLogPath;
  // Every operation of this run that failed, in the order they failed; the front ends show them.
  std::vector<OperationFailure> Failures;
  // In an uninstall: a recorded component was left unticked, so it stays on the machine.
  bool ComponentKept = false;
  // The setup script (or uninstall log) the run reads, as the run was given it.
  std::string ScriptPath;
  // The line the run is carrying out, while it does.
  LineAtWork AtWork;
};

ScriptModule& Script();
// Puts the module back to its start values (process start, and between tests).
void ResetScriptModule();

// The routines scripts are built from, over the process-wide table and fields.
void SetVariable(const std::string& name, const std::string& value);
std::string GetVariable(const std::string& name);
void ExpandVariables(std::string& text);
// Parses the line with the process-wide variables; its split also becomes the shared
// CommandFields, the most recently split line.
ScriptLine SplitScriptLine(std::string line);
