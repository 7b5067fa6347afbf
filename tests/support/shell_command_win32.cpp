/*
 * Converts to UTF-16 for _wsystem, which returns the interpreter's own exit code.
 */
#include "tests/support/shell_command.h"

#include <cstdlib>

#include "system/win32/wide_text.h"

int RunShellCommand(const std::string& command) { return _wsystem(Wide(command).c_str()); }
