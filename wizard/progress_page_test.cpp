/*
 * Checks the percentage rounding on its own, then takes a form through block counting, a
 * percentage update and finalizing, reading results back from its controls. Install and uninstall
 * use separate forms, since entering the page in uninstall mode shifts the animation.
 */
#include <gtest/gtest.h>

#include "tests/support/wizard_fixture.h"
#include "wizard/progress_text.h"

namespace {

TEST(ProgressPercent, RoundsHalvesToTheEvenNeighbour) {
  // The eighths are exact ties: 12.5 falls to 12, 37.5 rises to 38, 62.5 falls to 62.
  struct Case {
    int done, maximum;
    const char* text;
  } const cases[] = {{150, 544, "28%"}, {300, 544, "55%"}, {1, 8, "12%"},
                     {3, 8, "38%"},     {5, 8, "62%"},     {600, 600, "100%"}};
  for (const Case& c : cases)
    EXPECT_EQ(ProgressPercentText(c.done, c.maximum), c.text) << c.done << "/" << c.maximum;
}

class ProgressPage : public WizardTest {};

TEST_F(ProgressPage, TheAnimationShowsWhatTheRunDoes) {
  form.EnterProgressPage();
  EXPECT_EQ(form.StatusLabel.Text(), "Preparing installation...");
  EXPECT_EQ(form.ProgressAnimation.Clip(), AnimationClip::Copying);
  EXPECT_EQ(form.ProgressAnimation.Place().Left, 20);

  TMainForm uninstall;
  uninstall.UninstallMode = true;
  uninstall.EnterProgressPage();
  EXPECT_EQ(uninstall.StatusLabel.Text(), "Preparing deinstallation...");
  EXPECT_EQ(uninstall.ProgressAnimation.Clip(), AnimationClip::Deleting);
  // The wider delete clip starts 12 further left: 20 - 12 = 8.
  EXPECT_EQ(uninstall.ProgressAnimation.Place().Left, 8);
}

TEST_F(ProgressPage, BlocksMoveTheBarAndLinesTheirPercentage) {
  form.StartProgress(300);
  form.AdvanceProgress();
  form.AdvanceProgress();
  EXPECT_EQ(form.ProgressBar.Position(), 2);
  EXPECT_EQ(form.ProgressPercentLabel.Text(), "0%") << "a block waits for its line's end";
  // The position is set outright, so 150 replaces the two block steps instead of adding to them.
  form.ShowProgress(150);
  EXPECT_EQ(form.ProgressBar.Position(), 150);
  EXPECT_EQ(form.ProgressPercentLabel.Text(), "50%");
  form.ShowFinalizing();
  EXPECT_EQ(form.ProgressBar.Position(), 300);
  EXPECT_EQ(form.StatusLabel.Text(), "Finalize installation...");
}

}  // namespace
