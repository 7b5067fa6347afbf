#pragma once
// Removing a program file that may be running, as the uninstaller copy is at the end of the
// uninstall it carries out.
#include <string>

#include "system/platform/system_error.h"

// Deletes the program file at `path`, also while a process runs it. Windows deletes no running
// program but lets it be renamed: such a file is moved at once into a run folder of this process
// in the temporary folder (see RunFolder), which frees its name for the next installation, and is
// deleted there by the first run that finds this process gone, or when Windows next starts,
// whichever comes first. Where it cannot be moved (a temporary folder on another drive), it keeps
// its name until Windows next starts. Done when the name is free now; a file that is not there
// is done too.
Outcome RemoveProgramFile(const std::string& path);
