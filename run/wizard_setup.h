#pragma once
// Fitting the wizard window to one setup script, before the user sees it.
#include <string>

#include "script/script_ini.h"
#include "wizard/main_form.h"

// Reads the [general] keys (version checked first) and sets the product name, the window caption,
// the product name in the page texts, the page flags, the licence and readme texts, the
// components list, $instdir$, $shortcutdir$ and the three Finish options.
void ConfigureWizard(const ScriptIni& ini, TMainForm& form);

// Offers the user what the variables hold now: name, company, destination (without its trailing
// backslash unless it is a bare drive such as C:\) and shortcut folder.
void FillInputFields(TMainForm& form);

// Takes the user's input back into $username$, $usercompany$, $instdir$ and $shortcutdir$; the
// folders get one trailing backslash.
void TakeUserInput(const TMainForm& form);
