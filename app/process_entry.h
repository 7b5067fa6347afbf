#pragma once
// The process from the splash window to the end of the application's message loop, under the
// application object that the front end installed.
#include <string>
#include <vector>

#include "system/application.h"
#include "wizard/main_form.h"
#include "wizard/prepare_form.h"

// Shows `splash`, creates `form` hidden on its first page, chooses the run from `arguments`
// (without the program name) and runs it, or shows the usage message, then closes the window when
// the run was stopped and runs the message loop until the window has closed; all this under
// `app`, installed as the application object while it runs: a failure that ends
// the run is shown in `app`'s error box. Returns the process's exit code (app/exit_codes.h): 1
// after such a failure, else how far the run got and whether anything in it failed.
// `silent` (the -silent switch): a named uninstall log that is missing is an error then, as a
// deployment tool that asked to remove a product must not find another installed instead.
int RunProcessUnder(Application& app, const std::vector<std::string>& arguments, TMainForm& form,
                    TPrepareForm& splash, bool silent = false);
