#pragma once
// The process's exit codes. A window run ends with 0, or 1 after a fatal error; a headless run
// also says how far it got, with 2 for a run that ended before the last page (cancelled, quit,
// stopped, the usage message, responses that could not be followed), and 2 is also the code of a
// run that never started (a refused ORVANTA_UI, an unreadable responses file, no display).
constexpr int kFinishedExitCode = 0;
constexpr int kFatalExitCode = 1;
constexpr int kUnfinishedExitCode = 2;
