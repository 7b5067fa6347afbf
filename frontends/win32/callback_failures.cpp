/*
 * Run counts how deep the calls are nested; the kept exception is cleared before it is rethrown,
 * so it leaves once.
 */
#include "frontends/win32/callback_failures.h"

void CallbackFailures::Run(const std::function<void()>& call) {
  ++depth_;
  try {
    call();
  } catch (...) {
    if (!failure_) failure_ = std::current_exception();
  }
  --depth_;
}

void CallbackFailures::RethrowOutsideCallbacks() {
  if (!failure_ || depth_ > 0) return;
  std::exception_ptr failure = failure_;
  failure_ = nullptr;
  std::rethrow_exception(failure);
}
