#pragma once
// A command line run by the platform's command interpreter, as std::system runs it, but with the
// whole UTF-8 text reaching it: Windows' narrow std::system would read it in the ANSI code page.
#include <string>

// The status std::system gives for the same command.
int RunShellCommand(const std::string& command);
