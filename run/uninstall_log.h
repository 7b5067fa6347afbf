#pragma once
// What an installation leaves behind to undo itself: the uninstall log in the installation folder
// (a setup script of its own), the uninstaller copy in the Windows folder, and the entry in the
// system's list of uninstallable programs.
#include <string>

#include "wizard/list_controls.h"

// Writes "$instdir$uninst.dat" from the setup script at `scriptPath` and the ticked entries of
// `components`, merging an earlier log when the script asks for that; sets UninstallLogPath.
void WriteUninstallLog(const std::string& scriptPath, const TListView& components);

// Copies the running executable to "$windows$Orvanta.exe" and writes the uninstall entry.
void RegisterUninstaller(const std::string& scriptPath);

// Removes the uninstall entry of the product whose log this uninstall runs.
void RemoveUninstallEntry(const std::string& scriptPath);
