/*
 * Runs the command unconverted; on Linux, exit code 1 returns as 256.
 */
#include "tests/support/shell_command.h"

#include <cstdlib>

int RunShellCommand(const std::string& command) { return std::system(command.c_str()); }
