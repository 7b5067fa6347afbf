#pragma once
// What the last page tells about a run that came to its end: the Congratulations text as designed
// when everything was done, otherwise how many operations failed, with the list of them, or in an
// uninstall that something stayed.
#include <string>
#include <vector>

#include "script/operation_failure.h"
#include "wizard/main_form.h"

// One line of the failure list: what failed and why.
std::string FailureListLine(const OperationFailure& failure);

// Sets the last page's text (Label19, already formatted with the product name) and fills and shows
// its failure list. In an uninstall, `componentKept` says a recorded component was left unticked.
void ShowOutcome(TMainForm& form, const std::vector<OperationFailure>& failures, bool uninstall,
                 bool componentKept, const std::string& productName);
