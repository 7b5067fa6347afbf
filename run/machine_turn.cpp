#include "run/machine_turn.h"

#include <string>

#include "system/application.h"
#include "system/platform_machine.h"
#include "system/standard_streams.h"

namespace {

// How long each look at the lock waits before the splash is kept alive again.
constexpr int kLookMilliseconds = 200;

}  // namespace

MachineTurn::MachineTurn(TPrepareForm& splash) {
  // A system that gives no lock at all leaves nothing to wait for.
  if (platform::TakeMachineLock(0) != platform::MachineLock::Busy) return;
  const std::string first = splash.Label1.Text();
  const std::string second = splash.Label2.Text();
  splash.Label1.SetText("Waiting for another");
  splash.Label2.SetText("setup to finish...");
  platform::WriteStandardError(
      "orvanta: another installation or uninstall is running on this machine; waiting for it to "
      "finish.\n");
  do App().ProcessMessages();
  while (platform::TakeMachineLock(kLookMilliseconds) == platform::MachineLock::Busy);
  splash.Label1.SetText(first);
  splash.Label2.SetText(second);
}

MachineTurn::~MachineTurn() { platform::ReleaseMachineLock(); }
