#pragma once
// The process from the splash window to the end of the application's message loop, under the
// application object that the front end installed.
#include <string>
#include <vector>

#include "wizard/main_form.h"
#include "wizard/prepare_form.h"

// Shows `splash`, creates `form` hidden on its first page, chooses the run from `arguments`
// (without the program name) and runs it, or shows the usage message, then closes the window when
// the run was stopped and runs the message loop until the window has closed. A failure that ends
// the run (FatalScriptError) leaves this routine uncaught, before the message loop.
void RunProcess(const std::vector<std::string>& arguments, TMainForm& form, TPrepareForm& splash);

// The usage message in a warning box; sets StopRequested.
void ShowUsage();
