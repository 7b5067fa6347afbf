#pragma once
// Failures raised while the system calls one of our window procedures. Unwinding through the
// system's frames is undefined, so a failure is caught there and kept; the message pump rethrows
// it once no window procedure is running, and it travels on to the process entry like any other
// failure that ends the run.
#include <exception>
#include <functional>

class CallbackFailures {
 public:
  // Runs `call` as the body of a window procedure: a failure it raises is kept (the first one
  // only, as the later ones follow from it) and does not leave this routine.
  void Run(const std::function<void()>& call);
  bool Failed() const { return static_cast<bool>(failure_); }
  // Rethrows the kept failure, unless a window procedure is still running below the caller, in
  // which case the pump of the outermost loop rethrows it later.
  void RethrowOutsideCallbacks();

 private:
  std::exception_ptr failure_;
  int depth_ = 0;
};
