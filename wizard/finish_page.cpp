// The Congratulations page as a run that came to its end leaves it: the text as designed when
// everything was done, otherwise how many operations failed, with the list of them, or in an
// uninstall that something stayed.
#include "wizard/main_form.h"

void TMainForm::ShowFinishPage(const std::vector<std::string>& failures, bool componentKept) {
  FailureList.Clear();
  for (const std::string& failure : failures) FailureList.Add(failure);
  FailureList.SetVisible(!failures.empty());
  const size_t count = failures.size();
  if (UninstallMode) {
    // The designed text already says that some components could not be removed.
    if (count == 0 && !componentKept)
      FinishedLabel.SetText("The deinstallation has been completed.");
  } else if (count > 0) {
    FinishedLabel.SetText("The installation of " + ProductName +
                          " has been completed with " + std::to_string(count) +
                          (count == 1 ? " error" : " errors") + ". What failed is listed below.");
  }
  WizardPages.SetPageIndex(kFinishPage);
  if (!UninstallMode) TitleLabel.SetText(WizardPages.PageCaption(kFinishPage));
  BackButton.SetEnabled(false);
  CancelButton.SetEnabled(false);
  NextButton.SetEnabled(true);
  NextButton.SetText("&Finish");
  SetupFinished = true;
}
