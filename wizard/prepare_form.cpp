/*
 * Fills the splash window's controls; both labels switch together because one sentence spans them.
 */
#include "wizard/prepare_form.h"

void TPrepareForm::LoadPictures() { Icon.SetPicture(kApplicationIcon); }

void TPrepareForm::ShowWaiting(bool waiting) {
  PreparingLabel.SetText(waiting ? "Waiting for another" : kPreparingText);
  WaitLabel.SetText(waiting ? "setup to finish..." : kWaitText);
}
