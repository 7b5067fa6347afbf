#pragma once
// Carrying out one script line.
#include <string>

// Splits and expands the raw `line`, carries out its command and returns the result text, which
// is also stored under the line's result variable when it names one. The twelve command words
// are compared in lower case; any other first field is the result itself, so '$x$=Hello' assigns.
// Operations that fail leave things as they were and the command still gives its result; a line
// shows an error box or stops the run (StopRequested) only where its own fields ask for it. A field
// that must hold a number and holds none ends the run with a FatalScriptError; whatever the
// command did before that stays done.
std::string ExecuteCommand(const std::string& line);
