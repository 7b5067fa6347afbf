#pragma once
// How the last page lists a failed operation.
#include <string>

#include "script/operation_failure.h"

// One line of the failure list: what failed and why.
std::string FailureListLine(const OperationFailure& failure);
