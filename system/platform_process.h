#pragma once
// Starting other programs, as every backend must do it: never through a command interpreter, so
// no argument is ever read as shell syntax.
#include <string>
#include <vector>

namespace platform {

// Starts the program `program` (a Windows path) with `arguments`, each arriving in the program as
// one argument whatever blanks or quotes it holds. With `wait`, returns only when the program has
// ended. False when the file does not exist or could not be started.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                  bool wait);

}  // namespace platform
