// The Installation Progress page as the run drives it.
#include "wizard/main_form.h"
#include "wizard/progress_text.h"

#include <cmath>

std::string ProgressPercentText(int done, int maximum) {
  // nearbyint rounds in the default mode, to nearest with halves to even.
  const double percent = 100.0 / maximum * done;
  return std::to_string(static_cast<long long>(std::nearbyint(percent))) + "%";
}

void TMainForm::EnterProgressPage() {
  if (UninstallMode) {
    // The delete clip is wider than the copy clip it replaces.
    ProgressAnimation.MoveTo(ProgressAnimation.Place().Left - 12, ProgressAnimation.Place().Top);
    ShowStatus("Preparing deinstallation...");
    ProgressAnimation.Play(AnimationClip::Deleting);
  } else {
    ShowStatus("Preparing installation...");
    ProgressAnimation.Play(AnimationClip::Copying);
  }
}

void TMainForm::StartProgress(int maximum) {
  ProgressBar.SetMax(maximum);
  ProgressBar.SetPosition(0);
}

void TMainForm::ShowProgress(int done) {
  ProgressPercentLabel.SetText(ProgressPercentText(done, ProgressBar.Max()));
  // Takes back the steps a copy added, or jumps past a copy that read fewer blocks.
  ProgressBar.SetPosition(done);
}

void TMainForm::ShowFinalizing() {
  ShowStatus("Finalize installation...");
  ProgressBar.SetPosition(ProgressBar.Max());
}
