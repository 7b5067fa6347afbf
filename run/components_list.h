#pragma once
// The components list as the run builds it from the setup script: one entry per [install] line,
// each measured by the files its install section copies and marked with the shortcut folders it
// links into.
#include <cstdint>
#include <functional>
#include <string>

#include "script/run_context.h"
#include "script/script_ini.h"
#include "wizard/main_form.h"

// The size in bytes of the file `path` that line `line` of the install section of the list's
// component `component` copies (both counted from 0); 0 for a missing or unreadable file.
using FileSizeFunction =
    std::function<int64_t(size_t component, size_t line, const std::string& path)>;

// Fills form.ComponentList from the [install] section of the setup script, its lines read with the
// run's variables, measuring copied files with `fileSizeOf`, then runs the component summary. A
// component line whose icon index is no number ends the run, at run.AtWork.
void BuildComponentList(TMainForm& form, const ScriptIni& script, RunContext& run,
                        const FileSizeFunction& fileSizeOf);
