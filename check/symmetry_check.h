#pragma once
// What an installation makes and what an uninstall removes: files, folders, links and registry
// values that the install sections make and no uninstall section removes stay behind; uninstall
// lines that remove what no install line made point at a typo.
#include "check/diagnostics.h"
#include "check/script_under_check.h"

void CheckSymmetry(const ScriptUnderCheck& script, Diagnostics& out);
