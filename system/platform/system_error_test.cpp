// Each backend's two translations between its native errors and the engine's kinds agree: a kind
// set as the native error reads back as that kind, so a fault a test chooses reads as the real one.
#include "system/platform/system_error.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemErrorKinds, EachKindSetAsTheNativeErrorReadsBackTheSame) {
  for (SystemError kind :
       {SystemError::FileNotFound, SystemError::PathNotFound, SystemError::AccessDenied,
        SystemError::InUse, SystemError::DiskFull, SystemError::InvalidName,
        SystemError::AlreadyExists, SystemError::Other}) {
    platform::SetLastSystemError(kind);
    EXPECT_EQ(platform::LastSystemError(), kind) << SystemErrorText(kind);
  }
}

}  // namespace
