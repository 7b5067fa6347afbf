#pragma once
// How much text a run may hold that its script's lines grow into: the variables' values, and the
// WorkList's lines once their variables are put in. A fixed allowance and four times the script,
// so that no script, however its variables multiply one another, takes memory out of proportion
// to its size; past it the run ends with a fatal error.
#include <cstddef>

#include "script/script_ini.h"

size_t HeldTextLimit(const ScriptIni& script);
