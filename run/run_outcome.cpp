/*
 * Joins command, subject and reason, as in "copyfile: C:\Setup\file0.txt (file not found)".
 */
#include "run/run_outcome.h"

std::string FailureListLine(const OperationFailure& failure) {
  return failure.Command + ": " + failure.What + " (" + failure.Reason + ")";
}
