#pragma once
// Every line of the sections the run executes: a known command with the fields it needs, each
// holding what the command can use.
#include "check/diagnostics.h"
#include "check/script_under_check.h"

void CheckCommands(const ScriptUnderCheck& script, Diagnostics& out);
