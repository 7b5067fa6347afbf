// The ANSI code page the Windows side runs with, checked where a test asks for one
// (ORVANTA_WINE_CODE_PAGE): the runs that prove our names independent of the code page must really
// have run with another one.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(CodePage, IsTheOneTheRunAskedFor) {
  const char* wanted = std::getenv("ORVANTA_WINE_CODE_PAGE");
  if (!wanted) GTEST_SKIP() << "no code page asked for";
  EXPECT_EQ(GetACP(), static_cast<UINT>(std::atoi(wanted)));
}

}  // namespace
