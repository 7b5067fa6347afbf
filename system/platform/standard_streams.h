#pragma once
// Standard output and standard error, reaching whoever started the process. Nothing here throws;
// text that cannot be written is lost.
#include <string>

namespace platform {

// Makes standard output and standard error reach whoever started the process: each goes where it
// was redirected (a file, a pipe, a device), and one that was not goes to the console the process
// was started from, if there is one. A program without a window calls it before writing anything;
// a window program leaves the console alone.
void ConnectStandardStreams();

// Writes `text` to standard output, or standard error, at once and in the system's text form: on
// Windows each "\n" goes out as CR LF.
void WriteStandardOutput(const std::string& text);
void WriteStandardError(const std::string& text);

// True when standard output is a terminal (a console on Windows), where a line may be redrawn in
// place; false for a file or a pipe.
bool StandardOutputIsTerminal();

// True when standard output is known to reach nothing (the null device), so that what would be
// written there need not even be made; false wherever that cannot be told.
bool StandardOutputDiscarded();

}  // namespace platform
