#pragma once
// The window front end of this build: the build picks the file that provides it (FLTK on Linux,
// the system's own windows on Windows).
#include <string>
#include <vector>

#include "frontends/headless/transcript_recorder.h"

// Runs the process in windows and returns its exit code (app/exit_codes.h), 2 also when no window
// can be opened on the display. When `log` is set, the transcript of what the windows showed is
// written to it.
using WindowRunner = int (*)(const std::vector<std::string>& arguments,
                             const TranscriptWriter& log);

// This build's window front end, or nullptr when it has none.
extern const WindowRunner kWindowRunner;
// Whether the window needs a display named by DISPLAY or WAYLAND_DISPLAY (an X or Wayland
// desktop); a Windows window always has the desktop of its session.
extern const bool kWindowNeedsDisplayVariable;
