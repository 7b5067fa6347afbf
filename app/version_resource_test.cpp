// The Windows executable names the build's one version in its version resource, where Explorer
// and every installer that compares versions read it, as the About box names it.
#include <gtest/gtest.h>

#include "base/version.h"
#include "system/versions.h"

namespace {

TEST(VersionResource, TheExecutableCarriesTheBuildsVersion) {
  EXPECT_EQ(ReadVersionString(ORVANTA_EXECUTABLE, "FileVersion"), ORVANTA_VERSION_TEXT);
  EXPECT_EQ(ReadVersionString(ORVANTA_EXECUTABLE, "ProductVersion"), ORVANTA_VERSION_TEXT);
  EXPECT_EQ(ReadVersionString(ORVANTA_EXECUTABLE, "ProductName"), "Orvanta");
}

}  // namespace
