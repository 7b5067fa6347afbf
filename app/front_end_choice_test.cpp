/*
 * Puts a table of settings, display and build flags through ChooseFrontEnd and compares the front
 * end chosen, covering the unset value, both known words and words that must be refused.
 */
#include "app/front_end_choice.h"

#include <gtest/gtest.h>

namespace {

TEST(FrontEndChoice, FollowsOrvantaUiAndTheDesktop) {
  struct Case {
    const char* ui;
    bool displayNamed;
    bool windowBuilt;
    FrontEnd expected;
  } const cases[] = {
      {"", true, true, FrontEnd::Window},
      {"", false, true, FrontEnd::Headless},
      {"", true, false, FrontEnd::Headless},  // a build without a window runs headless anyway
      {"headless", true, true, FrontEnd::Headless},
      {"gui", true, true, FrontEnd::Window},
      {"gui", false, true, FrontEnd::Refused},
      {"gui", true, false, FrontEnd::Refused},
      {"GUI", true, true, FrontEnd::Refused},  // the values are exact
      {"text", true, true, FrontEnd::Refused},
  };
  for (const Case& c : cases) {
    const FrontEndChoice choice = ChooseFrontEnd(c.ui, c.displayNamed, c.windowBuilt);
    EXPECT_EQ(choice.frontEnd, c.expected) << c.ui << " " << c.displayNamed << c.windowBuilt;
    // Fails both ways: on a refusal that gives no reason, and on a reason given although a front
    // end was chosen.
    EXPECT_EQ(choice.refusal.empty(), c.expected != FrontEnd::Refused) << c.ui;
  }
}

}  // namespace
