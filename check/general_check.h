#pragma once
// The [general] section: there, version 1, keys the run knows, and values it takes as meant.
#include "check/diagnostics.h"
#include "check/script_under_check.h"

void CheckGeneral(const ScriptUnderCheck& script, Diagnostics& out);
