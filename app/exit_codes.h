#pragma once
// The process's exit codes, the same in every front end: 0 the run reached its last page with
// everything done; 1 a fatal error ended it (shown in an error box); 2 it ended before the last page
// (cancelled, a declined licence, the window closed, a quit line, the usage message, responses
// that could not be followed) or never started (a refused ORVANTA_UI, an unreadable responses
// file, no display); 3 it reached its last page, but some operations failed; 4 a silent run found
// another setup running and ended, after waiting, before anything changed.
constexpr int kFinishedExitCode = 0;
constexpr int kFatalExitCode = 1;
constexpr int kUnfinishedExitCode = 2;
constexpr int kFailuresExitCode = 3;
constexpr int kBusyExitCode = 4;
