/*
 * Holds one process-wide fault callback and turns its answer into a last system error.
 */
#include "system/platform/fault_seam.h"

namespace platform {

namespace {

FaultChoice chosenFaults = nullptr;

}  // namespace

void ChooseFaults(FaultChoice choice) { chosenFaults = choice; }

bool FaultChosen(FaultPoint point, const std::string& target) {
  if (!chosenFaults) return false;
  const SystemError error = chosenFaults(point, target);
  // None leaves the last system error untouched.
  if (error == SystemError::None) return false;
  SetLastSystemError(error);
  return true;
}

}  // namespace platform
