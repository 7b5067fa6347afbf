#include "frontends/win32/callback_failures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(CallbackFailures, KeepsTheFirstFailureUntilNoCallbackRunsThenRethrowsItOnce) {
  CallbackFailures failures;
  bool innerRan = false;
  failures.Run([&] {
    failures.Run([] { throw std::runtime_error("first"); });
    // A window procedure further down the stack: it must not see the failure thrown at it.
    EXPECT_NO_THROW(failures.RethrowOutsideCallbacks());
    failures.Run([] { throw std::runtime_error("second"); });
    innerRan = true;
  });
  EXPECT_TRUE(innerRan);
  EXPECT_TRUE(failures.Failed());
  try {
    failures.RethrowOutsideCallbacks();
    ADD_FAILURE() << "the kept failure was not rethrown";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()), "first");
  }
  EXPECT_FALSE(failures.Failed());
  EXPECT_NO_THROW(failures.RethrowOutsideCallbacks());
}

}  // namespace
