#pragma once
// The eleven variables every script can use from its first line: the setup's own folder, the
// system, Windows and program folders, the registered user and organisation, and the current
// user's start-menu, Send To, desktop and start-up folders. Folder values end with "\".
#include "script/variables.h"

// Their names, in the order InitBuiltinVariables sets them.
extern const char* const kBuiltinVariables[11];

// Sets in `variables` $setupdir$, $system$, $windows$, $programs$, $usercompany$, $username$,
// $startmenuprog$, $startmenu$, $sendto$, $desktop$ and $startup$, in that order. Missing
// registry values and folders give empty text.
void InitBuiltinVariables(TVariableTable& variables);
