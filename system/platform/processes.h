#pragma once
// Starting other programs, as every backend must do it: never through a command interpreter, so
// no argument is ever read as shell syntax.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Starts the program `program` (a Windows path) with `arguments`, each arriving in the program as
// one argument whatever blanks or quotes it holds. With `wait`, returns only when the program has
// ended. False when the file does not exist or could not be started.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                  bool wait);

// Opens `file` the way the desktop does (a program starts, a document opens in its program), with
// `parameters` as its command line (split as Windows splits one) and `folder` as its working folder
// (empty: the current one). Returns at once, without waiting. False when the file does not exist
// or nothing could start it.
bool ShellOpen(const std::string& file, const std::string& parameters, const std::string& folder);

// The identity of this process, as the system numbers running processes.
uint32_t CurrentProcessId();

// True while a process of that identity runs (also one this user may not look into).
bool ProcessRunning(uint32_t id);

}  // namespace platform
