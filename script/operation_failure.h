#pragma once
// One operation of a script line that did not happen as the line asked.
#include <string>
#include <vector>

#include "system/platform/system_error.h"

struct OperationFailure {
  std::string Command;  // the line's command word, as the command table spells it ("copyfile")
  std::string What;     // the file, folder, key or program it worked on
  std::string Reason;   // why, in plain words ("file not found", "access denied")
};

// Adds the operation of `command` on `what` to `failures` when `outcome` says it did not happen.
inline void RecordFailure(std::vector<OperationFailure>& failures, const std::string& command,
                          const std::string& what, Outcome outcome) {
  if (!outcome) failures.push_back({command, what, SystemErrorText(outcome.Error)});
}
