/*
 * Checks the last page for each outcome of a run. A table pairs the run's mode, failure count and
 * kept-component flag with the expected text, and a loop runs ShowFinishPage for each row on a new
 * form.
 */
#include <gtest/gtest.h>

#include "tests/support/wizard_fixture.h"

namespace {

// The last page as the run leaves it: its text already formatted with the product name.
struct OutcomeCase {
  const char* what;
  bool uninstall;
  size_t failures;
  bool componentKept;
  const char* text;
};

class FinishPage : public WizardTest {};

TEST_F(FinishPage, SaysWhatHappenedAndOffersOnlyFinish) {
  const char kInstalled[] = "The installation of Demo has been successfully completed.";
  const char kSomeStayed[] =
      "The deinstallation has been completed. Some components could not be removed.";
  // One and two failures are both covered because the text switches between "error" and "errors".
  const OutcomeCase cases[] = {
      {"an installation with nothing failed", false, 0, false, kInstalled},
      {"an installation with one failure", false, 1, false,
       "The installation of Demo has been completed with 1 error. What failed is listed below."},
      {"an installation with two failures", false, 2, false,
       "The installation of Demo has been completed with 2 errors. What failed is listed below."},
      {"an uninstall that removed everything", true, 0, false,
       "The deinstallation has been completed."},
      {"an uninstall that kept a component", true, 0, true, kSomeStayed},
      {"an uninstall that could not remove something", true, 1, false, kSomeStayed},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new form per case keeps the text, title and button states of one outcome out of the next.
    TMainForm form;
    form.ProductName = "Demo";
    form.UninstallMode = c.uninstall;
    // Sets the designed text first, since ShowFinishPage leaves the label alone when an
    // installation has no failures or an uninstall left something behind.
    form.FinishedLabel.SetText(c.uninstall ? kSomeStayed : kInstalled);
    std::vector<std::string> failures;
    for (size_t i = 0; i < c.failures; ++i)
      failures.push_back("copyfile: C:\\Setup\\file" + std::to_string(i) + ".txt (file not found)");
    form.ShowFinishPage(failures, c.componentKept);
    EXPECT_EQ(form.FinishedLabel.Text(), c.text);
    EXPECT_EQ(form.FailureList.Visible(), c.failures > 0);
    // The list must hold the messages unchanged and in order, in an uninstall too.
    EXPECT_EQ(form.FailureList.Items(), failures);
    EXPECT_EQ(form.WizardPages.PageIndex(), kFinishPage);
    // Only an installation takes the page's caption as title; an uninstall keeps the one it had.
    EXPECT_EQ(form.TitleLabel.Text(), c.uninstall ? "Welcome" : "Congratulations");
    EXPECT_EQ(form.NextButton.Text(), "&Finish");
    EXPECT_TRUE(form.NextButton.Enabled());
    EXPECT_FALSE(form.BackButton.Enabled());
    EXPECT_FALSE(form.CancelButton.Enabled());
    EXPECT_TRUE(form.SetupFinished);
  }
}

}  // namespace
