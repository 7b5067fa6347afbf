#pragma once
// The variables a script reads: each one set by the script or by Orvanta before it is needed.
#include "check/diagnostics.h"
#include "check/script_under_check.h"

void CheckVariables(const ScriptUnderCheck& script, Diagnostics& out);
