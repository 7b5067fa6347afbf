#pragma once
// The window front end of this build, if it has one: the build picks the file that provides it
// (FLTK on Linux; none yet on Windows, where a native window is still to come).
#include <string>
#include <vector>

// Runs the process in windows and returns its exit code: 0, or 1 after a fatal error (shown in an
// error box), or 2 when no window can be opened on the display.
using WindowRunner = int (*)(const std::vector<std::string>& arguments);

// This build's window front end, or nullptr when it has none.
extern const WindowRunner kWindowRunner;
