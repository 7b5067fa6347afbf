#pragma once
// Sharing the machine with other runs, as every backend must: one installation or uninstall at a
// time per machine, as Windows' installer service allows one. Nothing here throws.
#include <string>

namespace platform {

enum class MachineLock {
  Held,      // this process holds the lock
  Busy,      // another process held it all the time given
  Unusable,  // the system gave no lock at all
};

// Takes the machine's lock of runs for this process, waiting up to `milliseconds` while another
// process holds it. Held also when this process held it already. The lock stays with the process
// until ReleaseMachineLock or the end of the process, however it ends (a killed run keeps no
// other waiting), and the programs it starts do not inherit it.
MachineLock TakeMachineLock(int milliseconds);
void ReleaseMachineLock();

// Why TakeMachineLock answered Unusable just now, for a person.
std::string MachineLockUnusableReason();

}  // namespace platform
