#pragma once
// Why an operation of the system failed, in the few kinds a person installing can act on. Each
// backend translates its own native errors into these in one place (LastSystemError), so the same
// failure reads the same on every system.
#include <string>

enum class SystemError {
  None,
  FileNotFound,
  PathNotFound,
  AccessDenied,
  InUse,
  DiskFull,
  InvalidName,
  AlreadyExists,
  Other,
};

// The kind in plain words for a person: "file not found", "access denied", ...
std::string SystemErrorText(SystemError error);

// What an operation came to: done, or the reason it was not.
struct Outcome {
  SystemError Error = SystemError::None;
  explicit operator bool() const { return Error == SystemError::None; }
};

inline Outcome Done() { return {}; }
inline Outcome Failed(SystemError error) { return {error}; }

namespace platform {

// The kind of the latest failure of a system call on this thread (errno, GetLastError). Read it at
// once after the failing call: later calls may replace it. Other when the system names none.
SystemError LastSystemError();

// Sets the latest failure to the backend's first native error of the kind `error` (None clears
// it), so that LastSystemError reads any other kind back: how a fault that a test chose
// (system/platform/fault_seam.h) looks like the system's own.
void SetLastSystemError(SystemError error);

}  // namespace platform

// The latest failure of a system call as an Outcome.
inline Outcome FailedNow() { return Failed(platform::LastSystemError()); }
