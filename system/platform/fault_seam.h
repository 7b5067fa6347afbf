#pragma once
// Where a test makes the system fail on purpose: the few backend calls that write what a setup
// leaves on the machine ask here first, and fail as the system itself would when the test has
// chosen so. Nothing else may choose faults; a process that never does runs every call as it is.
#include <string>

#include "system/platform/system_error.h"

namespace platform {

// The writes a test can make fail, each with the target it is asked about.
enum class FaultPoint {
  FileWrite,      // a file made for writing: its path (a copy's in-progress name lies beside it)
  RegistryWrite,  // a registry value set: the value's name
  ProfileWrite,   // an INI value set: the INI file's name as given
  LinkSave,       // a link file saved: its path
};

// The failure that the write at `point` on `target` is to meet, or SystemError::None to let it
// happen.
using FaultChoice = SystemError (*)(FaultPoint point, const std::string& target);

// Asks `choice` about every write from now on; nullptr (as at the start) asks nothing.
void ChooseFaults(FaultChoice choice);

// Asked by a backend just before the native call of `point`: true when the call is to fail
// instead, with the last system error set to the chosen kind as the backend's own native error
// (ERROR_DISK_FULL, ENOSPC, ...), so LastSystemError reads it back as a real failure's.
bool FaultChosen(FaultPoint point, const std::string& target);

}  // namespace platform
