/*
 * Runs ShowOutcome on a fresh form for each row of a table and checks the closing text and the
 * failure list. The rows cover installations with zero, one and two failures, and uninstalls that
 * removed everything, kept a component or had a failure.
 */
#include "run/run_outcome.h"

#include <gtest/gtest.h>

namespace {

// The last page as the run leaves it: its text already formatted with the product name.
struct OutcomeCase {
  const char* what;
  bool uninstall;
  size_t failures;
  bool componentKept;
  const char* text;
};

TEST(RunOutcome, TheLastPageSaysWhatHappened) {
  const char kInstalled[] = "The installation of Demo has been successfully completed.";
  const char kSomeStayed[] =
      "The deinstallation has been completed. Some components could not be removed.";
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
    TMainForm form;
    // The label starts with the text the run would leave, so the row where everything was removed
    // passes only if ShowOutcome replaces kSomeStayed.
    form.Label19.SetText(c.uninstall ? kSomeStayed : kInstalled);
    std::vector<OperationFailure> failures;
    // Numbered from 0, so the first row of the list must name file0.txt, which also checks that
    // the order is kept.
    for (size_t i = 0; i < c.failures; ++i)
      failures.push_back({"copyfile", "C:\\Setup\\file" + std::to_string(i) + ".txt", "file not found"});
    ShowOutcome(form, failures, c.uninstall, c.componentKept, "Demo");
    EXPECT_EQ(form.Label19.Text(), c.text);
    EXPECT_EQ(form.FailureList.Visible(), c.failures > 0);
    // A wrong count ends the test here, because the check below reads the first item and must not
    // do so on an empty list.
    ASSERT_EQ(form.FailureList.Items().size(), c.failures);
    if (c.failures > 0) {
      EXPECT_EQ(form.FailureList.Items()[0], "copyfile: C:\\Setup\\file0.txt (file not found)");
    }
  }
}

}  // namespace
