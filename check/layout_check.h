#pragma once
// How the sections lie in the file: each ends at an empty line, so a missing or a stray empty line
// changes what the run reads.
#include "check/diagnostics.h"
#include "check/script_under_check.h"

void CheckLayout(const ScriptUnderCheck& script, Diagnostics& out);
