#pragma once
// Fitting the wizard window to one setup script, before the user sees it.
#include <string>

#include "run/source_sizes.h"
#include "run/uninstall_log.h"
#include "script/run_context.h"
#include "script/script_ini.h"
#include "wizard/main_form.h"

// Reads the [general] keys (version checked first) and sets the product name, the window caption,
// the product name in the page texts, the page flags, the licence and readme texts, the
// components list (its copies' sources measured through `sizes`), $instdir$, $shortcutdir$ and the
// three Finish options; gives what the keys ask of the uninstall log.
UninstallerSettings ConfigureWizard(const ScriptIni& ini, TMainForm& form, RunContext& run,
                                    SourceSizes& sizes);

// Offers the user what the variables hold now: name, company, destination (without its trailing
// backslash unless it is a bare drive such as C:\) and shortcut folder, and the Programs folder
// the shortcut folder lies below.
void FillInputFields(TMainForm& form, const TVariableTable& variables);

// Takes the user's input back into $username$, $usercompany$, $instdir$ and $shortcutdir$; the
// folders get one trailing backslash.
void TakeUserInput(const TMainForm& form, TVariableTable& variables);
