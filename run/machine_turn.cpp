#include "run/machine_turn.h"

#include <string>

#include "script/script_error.h"
#include "system/application.h"
#include "system/platform/machine_lock.h"
#include "system/platform/standard_streams.h"

namespace {

// How long each look at the lock waits before the splash is kept alive again.
constexpr int kLookMilliseconds = 200;

}  // namespace

const char* MachineBusy::what() const noexcept {
  return "Another setup is running on this machine. Try again when it has finished.";
}

MachineTurn::MachineTurn(TPrepareForm& splash, int waitSeconds) {
  platform::MachineLock lock = platform::TakeMachineLock(0);
  if (lock == platform::MachineLock::Busy) {
    // Each look waits its whole time while the lock stays taken, so their number measures the wait.
    int looksLeft = waitSeconds * (1000 / kLookMilliseconds);
    splash.ShowWaiting(true);
    platform::WriteStandardError(
        "orvanta: another installation or uninstall is running on this machine; waiting for it "
        "to finish" +
        (waitSeconds == kWaitWithoutLimit ? std::string(".\n")
                                          : " for up to " + std::to_string(waitSeconds) + " s.\n"));
    do {
      App().ProcessMessages();
      if (waitSeconds != kWaitWithoutLimit && looksLeft-- <= 0) throw MachineBusy();
      lock = platform::TakeMachineLock(kLookMilliseconds);
    } while (lock == platform::MachineLock::Busy);
    splash.ShowWaiting(false);
  }
  // Without the lock another run could work on the same files and values at the same time.
  if (lock == platform::MachineLock::Unusable)
    throw FatalScriptError("Another setup cannot be kept from running at the same time: " +
                           platform::MachineLockUnusableReason() + ".");
}

MachineTurn::~MachineTurn() { platform::ReleaseMachineLock(); }
