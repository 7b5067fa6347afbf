#include "run/run_outcome.h"

std::string FailureListLine(const OperationFailure& failure) {
  return failure.Command + ": " + failure.What + " (" + failure.Reason + ")";
}

void ShowOutcome(TMainForm& form, const std::vector<OperationFailure>& failures, bool uninstall,
                 bool componentKept, const std::string& productName) {
  form.FailureList.Clear();
  for (const OperationFailure& failure : failures) form.FailureList.Add(FailureListLine(failure));
  form.FailureList.SetVisible(!failures.empty());
  if (uninstall) {
    // The designed text already says that some components could not be removed.
    if (failures.empty() && !componentKept) form.Label19.SetText("The deinstallation has been completed.");
    return;
  }
  if (failures.empty()) return;
  const size_t count = failures.size();
  form.Label19.SetText("The installation of " + productName + " has been completed with " +
                       std::to_string(count) + (count == 1 ? " error" : " errors") +
                       ". What failed is listed below.");
}
