#pragma once
// The component lines of [install]: their fields, icons and the sections they name.
#include "check/diagnostics.h"
#include "check/script_under_check.h"

void CheckComponents(const ScriptUnderCheck& script, Diagnostics& out);
