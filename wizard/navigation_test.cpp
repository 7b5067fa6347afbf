/*
 * Checks where a move ends and what it leaves on the buttons and title, then what Finish opens. A
 * table runs single moves, each on a form of its own, through combinations of page flags, mode,
 * start page and sender. The later tests use the fixture's form for sequences of moves, where the
 * state left by one step decides the next. Finish is reached through Navigate as well, once
 * SetupFinished is set, and its effects are read from the lists that app records.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/wizard_fixture.h"
#include "wizard/main_form.h"

namespace {

// Page flags as bits: 1 << page for pages 1 to 6.
constexpr int kLicense = 1 << kLicensePage;
constexpr int kReadme = 1 << kReadmePage;
constexpr int kUserInfo = 1 << kUserInfoPage;
constexpr int kDestination = 1 << kDestinationPage;
constexpr int kComponents = 1 << kComponentsPage;
constexpr int kShortcuts = 1 << kShortcutsPage;
// Pages 1 to 6 give the bits 2, 4, 8, 16, 32 and 64, together 126.
constexpr int kAllPages = kLicense | kReadme | kUserInfo | kDestination | kComponents | kShortcuts;

// The fields from flags to sender set up the move; those from page on are what must hold after it.
struct NavigationCase {
  const char* what;
  int flags;
  bool uninstall;
  bool shortcutRow;  // a ticked component needs a shortcut row
  int start;
  NavigationSender sender;
  int page;
  bool nextEnabled;
  bool backEnabled;
  const char* next;
  const char* cancel;
  const char* title;
};

class Navigation : public WizardTest {
 protected:
  // The run's variables as the Finish options meet them: $instdir$ is set, any other is empty.
  Navigation() {
    // Edits the text in place, as Finish expects. "$instdir$demo.exe" becomes "C:\Program
    // Files\Demo\demo.exe". Searching from the start again is fine because the inserted path does
    // not contain the name.
    form.ExpandVariables = [](std::string& text) {
      const std::string name = "$instdir$";
      for (size_t at = text.find(name); at != std::string::npos; at = text.find(name))
        text.replace(at, name.size(), "C:\\Program Files\\Demo\\");
      // A dollar sign still left means an unknown variable, and the whole text is dropped, not
      // just that part: "$undefined$" ends up empty.
      if (text.find('$') != std::string::npos) text.clear();
    };
  }
};

TEST_F(Navigation, MovesToThePageTheFlagsAndModeAllow) {
  const NavigationSender kNext = NavigationSender::Next;
  const NavigationSender kBack = NavigationSender::Back;
  const NavigationSender kApp = NavigationSender::Application;
  // The expected page follows from stepping over what is not allowed. With all flags set in an
  // uninstall, Next from page 2 tries 3 and 4, passes over both and stops at 5; from 5 it passes
  // over 6 and reaches 7, where Next and Back are both off.
  const NavigationCase cases[] = {
      {"the application puts the wizard on page 0", kAllPages, false, true, 5, kApp, 0, true, false,
       "&Next >", "&Cancel", "Welcome"},
      {"no optional page: Next starts the run", 0, false, true, 0, kNext, 7, false, false,
       "&Next >", "&Cancel", "Installation Progress"},
      {"shortcuts page without rows is passed over", kShortcuts, false, false, 0, kNext, 7, false,
       false, "&Next >", "&Cancel", "Installation Progress"},
      {"shortcuts page with a row", kShortcuts, false, true, 0, kNext, 6, true, true, "&Next >",
       "&Cancel", "Shortcuts"},
      {"Back lands on the license page", kLicense | kComponents, false, true, 5, kBack, 1, true,
       true, "&Yes", "&No", "License"},
      {"leaving the license page restores the captions", kLicense | kComponents, false, true, 1,
       kNext, 5, true, true, "&Next >", "&Cancel", "Components"},
      {"Next from the last optional page", kComponents | kShortcuts, false, false, 5, kNext, 7,
       false, false, "&Next >", "&Cancel", "Installation Progress"},
      {"Back never passes page 0", kShortcuts, false, true, 6, kBack, 0, true, false, "&Next >",
       "&Cancel", "Welcome"},
      {"uninstall passes over the license page", kLicense | kComponents, true, true, 0, kNext, 5,
       true, true, "&Next >", "&Cancel", "Uninstall Demo"},
      {"uninstall shows the readme", kAllPages, true, true, 0, kNext, 2, true, true, "&Next >",
       "&Cancel", "Uninstall Demo"},
      {"uninstall never shows pages 3 and 4", kAllPages, true, true, 2, kNext, 5, true, true,
       "&Next >", "&Cancel", "Uninstall Demo"},
      {"uninstall never shows page 6", kAllPages, true, true, 5, kNext, 7, false, false, "&Next >",
       "&Cancel", "Uninstall Demo"},
      {"uninstall going back", kAllPages, true, true, 5, kBack, 2, true, true, "&Next >", "&Cancel",
       "Uninstall Demo"},
  };
  for (const NavigationCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new form for each row, so captions, button states and rows from one case cannot reach the
    // next.
    TMainForm wizard;
    wizard.ProductName = "Demo";
    PageFlags& pages = wizard.Pages;
    // Any nonzero result turns the flag on: license and components together are 34, and 34 & 32
    // gives 32, so ShowComponents becomes true.
    pages.ShowLicense = c.flags & kLicense;
    pages.ShowReadme = c.flags & kReadme;
    pages.ShowUserInfo = c.flags & kUserInfo;
    pages.ShowDestination = c.flags & kDestination;
    pages.ShowComponents = c.flags & kComponents;
    pages.ShowShortcuts = c.flags & kShortcuts;
    wizard.UninstallMode = c.uninstall;
    ComponentItem item;
    item.Checked = true;
    // This link alone decides whether the ticked component needs a shortcut row.
    item.Links.StartUp = c.shortcutRow;
    wizard.ComponentList.Add(item);
    // Has to run after the component is added and before the move, since Navigate judges the
    // shortcuts page by the rows visible at that moment.
    wizard.SummariseComponents();
    // Sets the page directly, so the code that runs on entering a page is skipped and the buttons
    // keep the state they were created with. The rows that go back rely on Back being enabled
    // there.
    wizard.WizardPages.SetPageIndex(c.start);

    wizard.Navigate(c.sender);

    EXPECT_EQ(wizard.WizardPages.PageIndex(), c.page);
    EXPECT_EQ(wizard.NextButton.Enabled(), c.nextEnabled);
    EXPECT_EQ(wizard.BackButton.Enabled(), c.backEnabled);
    // Holds in every row, the progress page included: a run that has started can still be
    // cancelled.
    EXPECT_TRUE(wizard.CancelButton.Enabled());
    EXPECT_EQ(wizard.NextButton.Text(), c.next);
    EXPECT_EQ(wizard.CancelButton.Text(), c.cancel);
    EXPECT_EQ(wizard.TitleLabel.Text(), c.title);
  }
}

TEST_F(Navigation, UninstallModeSwitchesTheTextsOnEveryPageEntered) {
  form.UninstallMode = true;
  form.Navigate(NavigationSender::Application);
  // The placeholder is still there because entering a page only copies the text; filling in the
  // name is left to the run.
  EXPECT_EQ(form.WelcomeLabel.Text(), "This wizard will uninstall %s.");
  EXPECT_EQ(form.CloseProgramsLabel.Text(), form.UninstallCloseProgramsText.Text());
  EXPECT_EQ(form.StartLabel.Text(), form.UninstallStartText.Text());
  EXPECT_EQ(form.ComponentsLabel.Text(), "Select the components you want to deinstall:");
  EXPECT_EQ(form.FinishedLabel.Text(), form.UninstallFinishedText.Text());
  EXPECT_FALSE(form.DiskSpaceLabel.Visible());

  // The run formats the texts with the product name and names the product; the next page
  // entered switches the title again.
  form.TitleLabel.SetText("Uninstall Orvanta");
  // The title is built from ProductName on each page entered, so the new name must replace the
  // text set by hand above.
  form.ProductName = "Demo 2";
  form.Navigate(NavigationSender::Next);
  EXPECT_EQ(form.TitleLabel.Text(), "Uninstall Demo 2");
}

TEST_F(Navigation, ADisabledButtonTakesNoClicks) {
  form.Pages.ShowUserInfo = true;
  // A name of spaces only counts as blank. The first Next still reaches the page, and entering it
  // turns the button off.
  form.UserNameEdit.SetText("   ");
  form.Navigate(NavigationSender::Next);
  ASSERT_EQ(form.WizardPages.PageIndex(), kUserInfoPage);
  form.Navigate(NavigationSender::Next);  // a blank name keeps the user on the page
  EXPECT_EQ(form.WizardPages.PageIndex(), kUserInfoPage);

  // Typing a name turns Next on again without entering the page anew.
  form.UserNameTyped("Ann");
  form.Navigate(NavigationSender::Next);
  ASSERT_EQ(form.WizardPages.PageIndex(), kProgressPage);
  form.Navigate(NavigationSender::Back);  // the run has started: no way back
  EXPECT_EQ(form.WizardPages.PageIndex(), kProgressPage);

  // Cancel follows the same rule as the other two: while disabled it asks nothing and sets no
  // stop.
  form.CancelButton.SetEnabled(false);  // as the run leaves it on the last page
  form.Cancel();
  EXPECT_TRUE(app.messages.empty());
  EXPECT_FALSE(form.StopRequested);
}

// Three options cover the choices: ticked with a variable, not ticked, and ticked with a path that
// has a drive but no backslash. Two files must open, in the order of the options.
TEST_F(Navigation, FinishOpensTheTickedOptionsAndCloses) {
  form.RunCheckBox1.SetChecked(true);
  form.RunFileLabel1.SetText("$instdir$demo.exe");
  form.RunCheckBox2.SetChecked(false);
  form.RunFileLabel2.SetText("C:\\skipped.txt");
  form.RunCheckBox3.SetChecked(true);
  form.RunFileLabel3.SetText("D:readme.txt");
  form.WizardPages.SetPageIndex(kFinishPage);
  // This flag, not the page index, is what makes the next click finish.
  form.SetupFinished = true;

  form.Navigate(NavigationSender::Next);

  ASSERT_EQ(app.opened.size(), 2u);
  EXPECT_EQ(app.opened[0].file, "C:\\Program Files\\Demo\\demo.exe");
  EXPECT_EQ(app.opened[0].folder, "C:\\Program Files\\Demo\\");
  EXPECT_EQ(app.opened[1].file, "D:readme.txt");
  // The folder part of a path without a backslash ends at the colon.
  EXPECT_EQ(app.opened[1].folder, "D:");
  EXPECT_TRUE(form.StopRequested);
  EXPECT_GE(app.processMessagesCalls, 1);
  EXPECT_TRUE(form.Closed());
  EXPECT_TRUE(app.messages.empty());  // Finish closes without the cancel question
  // Finish returns before a target page is worked out, so the index stays.
  EXPECT_EQ(form.WizardPages.PageIndex(), kFinishPage);
}

TEST_F(Navigation, FinishOpensNothingForAnOptionWithoutAFile) {
  form.RunCheckBox1.SetChecked(true);
  // The label is not empty, but its expansion is, so the check for an empty file has to come after
  // expanding. The option is skipped and the wizard still closes.
  form.RunFileLabel1.SetText("$undefined$");
  form.SetupFinished = true;
  form.Navigate(NavigationSender::Next);
  EXPECT_TRUE(app.opened.empty());
  EXPECT_TRUE(form.Closed());
}

}  // namespace
