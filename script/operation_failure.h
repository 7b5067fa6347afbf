#pragma once
// One operation of a script line that did not happen as the line asked.
#include <string>

struct OperationFailure {
  std::string Command;  // the line's command word, as the command table spells it ("copyfile")
  std::string What;     // the file, folder, key or program it worked on
  std::string Reason;   // why, in plain words ("file not found", "access denied")
};
