#pragma once
// The uninstaller copy "$windows$Orvanta.exe" serves every product registered with it and goes
// with the last. Its uses are counted as a shared file's are (SharedDLLs), one for each entry of
// the list of uninstallable programs: the entry keeps a mark that its use is counted, so that
// writing the entry again (at the end of the installation that wrote it first, or by an
// installation over the product) counts nothing more, and an uninstall counts it down once
// however often it runs.
//
// Entries written before uses were counted have no mark and were never counted: a machine where
// two products were installed so has no count at all. So that removing one of them never takes
// the copy from the other, the copy goes only when no count of it is left and no entry of the list
// still starts it, counted or not.
#include <string>

#include "script/variables.h"
#include "system/platform/system_error.h"

// "$windows$Orvanta.exe", as `variables` hold $windows$. The routines below take it so too.
std::string UninstallerCopyPath(const TVariableTable& variables);

// Counts the use of the entry at `entryKey`, unless the entry holds a counted use already.
void CountUninstallerUse(const std::string& entryKey, const TVariableTable& variables);

// Before the entry at `entryKey` goes: counts its use down, when it holds one that was not
// counted down before.
void ReleaseUninstallerUse(const std::string& entryKey, const TVariableTable& variables);

// Once an uninstall's entry is gone: removes the copy when no use of it is left (see above), even
// while it runs this uninstall (RemoveProgramFile). Done also when the copy stays for others.
Outcome RemoveUnusedUninstaller(const TVariableTable& variables);
