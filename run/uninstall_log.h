#pragma once
// What an installation leaves behind to undo itself: the uninstall log in the installation folder
// (a setup script of its own), the uninstaller copy in the Windows folder, and the entry in the
// system's list of uninstallable programs.
#include <string>

#include "script/script_ini.h"
#include "wizard/list_controls.h"

// Writes "$instdir$uninst.dat" from the setup script and the ticked entries of `components`,
// merging an earlier log when the script asks for that. Returns the log's path, also where the
// script asks for no log (the module's UninstallLogPath keeps it too).
std::string WriteUninstallLog(const ScriptIni& script, const TListView& components);

// Copies the running executable to "$windows$Orvanta.exe" and writes the uninstall entry, whose
// command line starts that copy on the log at `logPath`.
void RegisterUninstaller(const ScriptIni& script, const std::string& logPath);

// Removes the uninstall entry of the product whose log this uninstall runs.
void RemoveUninstallEntry();
