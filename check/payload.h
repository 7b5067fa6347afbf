#pragma once
// The files a script takes from its setup folder ($setupdir$): the product's payload.
#include <string>

#include "check/diagnostics.h"
#include "check/script_under_check.h"

// Where the file that `field` (a split field) names lies when the field starts with $setupdir$
// and depends on no other variable; empty text for any other field, whose file the checker cannot
// know.
std::string PayloadPath(const ScriptUnderCheck& script, const std::string& field);

// Every copyfile source in the setup folder exists; a note says which folder stood for it.
void CheckPayload(const ScriptUnderCheck& script, Diagnostics& out);
