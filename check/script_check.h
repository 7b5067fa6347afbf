#pragma once
// The script checker: everything it finds in one setup script, by line.
#include <string>
#include <vector>

#include "check/diagnostics.h"
#include "check/script_under_check.h"

// Reads the script at `path` (false in `readable` when it cannot) and checks it as the run would
// read it. A file whose lines the section reader cannot see at all (LF line ends) gets that one
// finding and no more.
std::vector<Diagnostic> CheckScript(const std::string& path, const CheckOptions& options,
                                    bool& readable);
