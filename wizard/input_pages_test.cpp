/*
 * Plays the user's part on the input pages by calling the form's handlers directly and reading the
 * results back from its controls. The fixture's `app` stands between the form and the user:
 * answers queued in `answers` and `browseResult` go in, and the messages and browse requests it
 * was given are read from `messages` and `browses`. Most of the tests run a table of cases against
 * one form, so text, page and button state carry over from case to case. The loops therefore reset
 * what the next case depends on before they act.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "system/file_operations.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wizard_fixture.h"
#include "wizard/main_form.h"

namespace {

using InputPages = WizardTest;

// Both handlers set the same NextButton, so each expectation has to follow its own call before the
// other field is typed into. The tab case enables Next because only spaces count as blank.
TEST_F(InputPages, NextFollowsWhetherTheFieldHoldsMoreThanSpaces) {
  const struct {
    const char* text;
    bool next;
  } cases[] = {{"", false}, {"   ", false}, {"  a", true}, {"\t", true}, {"Ann Smith", true}};
  for (const auto& c : cases) {
    form.UserNameTyped(c.text);
    EXPECT_EQ(form.NextButton.Enabled(), c.next) << "name '" << c.text << "'";
    form.DestinationTyped(c.text);
    EXPECT_EQ(form.NextButton.Enabled(), c.next) << "folder '" << c.text << "'";
    EXPECT_EQ(form.DestinationEdit.Text(), c.text);  // the check never changes the text
  }
}

// A folder that holds something is the user's: Next asks before installing into it, and only Yes
// moves on. A folder that is missing or empty is taken without a question. A name with "$" or ","
// is refused with the reason.
TEST_F(InputPages, NextAsksBeforeInstallingIntoAFolderThatHoldsSomething) {
  TempFolder temp;
  // "Missing", "Cost $5" and "A,B" are deliberately not created. The last two are refused for the
  // characters in their names alone, before the disk is looked at.
  CreateFolderPath(temp.PathOf("Empty"));
  CreateFolderPath(temp.PathOf("Sub\\Inner"));
  CreateFolderPath(temp.PathOf("Mine"));
  temp.Write("Mine\\notes.txt", "the user's");
  const struct {
    std::string folder;
    std::optional<MessageAnswer> answer;  // none: no question
    int page;
  } cases[] = {
      {temp.PathOf("Missing"), std::nullopt, kProgressPage},
      {temp.PathOf("Cost $5"), MessageAnswer::Ok, kDestinationPage},  // refused, said why
      {temp.PathOf("A,B"), MessageAnswer::Ok, kDestinationPage},
      {temp.PathOf("Empty"), std::nullopt, kProgressPage},
      {temp.PathOf("Mine"), MessageAnswer::No, kDestinationPage},
      {temp.PathOf("Mine"), MessageAnswer::Yes, kProgressPage},
      {temp.PathOf("Sub"), MessageAnswer::Yes, kProgressPage},  // a folder inside is something
  };
  // With the destination page as the one optional page switched on here, an accepted folder leads
  // straight to the progress page.
  form.Pages.ShowDestination = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    // An accepted case leaves the wizard on the progress page, so each case has to be put back
    // first.
    form.WizardPages.SetPageIndex(kDestinationPage);
    form.DestinationTyped(c.folder);
    // Messages of the case before would spoil the count and the text at index 0 checked below.
    app.messages.clear();
    // A case without an answer expects no message, so nothing is queued that a later case could
    // pick up by mistake. The Ok of a refusal has no effect on the outcome: DestinationAccepted
    // returns false whatever comes back.
    if (c.answer) app.answers.push_back(*c.answer);

    form.Navigate(NavigationSender::Next);

    EXPECT_EQ(form.WizardPages.PageIndex(), c.page);
    // Asserted, because the checks below read messages[0], which must not happen on an empty list.
    ASSERT_EQ(app.messages.size(), c.answer ? 1u : 0u);
    if (c.answer == MessageAnswer::Ok) {
      EXPECT_EQ(app.messages[0].text,
                "A folder name can't contain any of the following characters: $ ,");
    } else if (c.answer) {
      EXPECT_EQ(app.messages[0].text,
                "The folder " + c.folder + " already exists. Install into it anyway?");
      EXPECT_EQ(app.messages[0].buttons, MessageButtons::YesNo);
    }
  }
}

// SetText puts the text in without running a check, so the state of Next after each move shows
// that entering the page ran it.
TEST_F(InputPages, EnteringAPageChecksItsField) {
  form.Pages.ShowUserInfo = true;
  form.Pages.ShowDestination = true;
  form.UserNameEdit.SetText("   ");
  form.DestinationEdit.SetText("C:\\Demo");
  form.Navigate(NavigationSender::Next);
  EXPECT_EQ(form.WizardPages.PageIndex(), kUserInfoPage);
  EXPECT_FALSE(form.NextButton.Enabled());

  form.UserNameTyped("Ann");
  EXPECT_TRUE(form.NextButton.Enabled());
  // The destination check ends with the component summary, which turns these 2048 bytes into 2048
  // / 1024 = 2.0 KB on the label.
  AddComponent(false, true, 2048);
  form.Navigate(NavigationSender::Next);
  EXPECT_EQ(form.WizardPages.PageIndex(), kDestinationPage);
  EXPECT_TRUE(form.NextButton.Enabled());
  EXPECT_EQ(form.DiskSpaceLabel.Text(), "Disk Space Required: 2.0 KB");  // the summary ran
}

// CheckDestination looks at the field and not at the page showing, so an empty destination
// disables the shared Next button even here.
TEST_F(InputPages, AnEmptyDestinationDisablesNextOnTheWelcomePage) {
  form.Navigate(NavigationSender::Application);
  form.CheckDestination();
  EXPECT_EQ(form.WizardPages.PageIndex(), kWelcomePage);
  EXPECT_FALSE(form.NextButton.Enabled());
}

// A folder comes back from BrowseForFolder with a trailing backslash, which is cut again when the
// text is longer than three characters. "C:\Apps" thus becomes "C:\Apps\" and then "C:\Apps",
// while "C:\" has exactly three and stays whole.
TEST_F(InputPages, BrowsingForTheDestination) {
  const struct {
    std::optional<std::string> chosen;
    const char* field;
  } cases[] = {
      {std::nullopt, ""},
      {"C:\\", "C:\\"},
      {"C:\\Apps", "C:\\Apps"},
      {"D:\\Tools\\Demo\\", "D:\\Tools\\Demo"},
  };
  for (const auto& c : cases) {
    // Empties the field and disables Next, so a cancelled browse, which returns early, is seen to
    // leave both alone.
    form.DestinationTyped("");
    app.browseResult = c.chosen;
    form.BrowseDestination();
    EXPECT_EQ(form.DestinationEdit.Text(), c.field);
    EXPECT_EQ(form.NextButton.Enabled(), c.chosen.has_value());
  }
  EXPECT_EQ(app.browses.back().title, "Select destination directory:");
  EXPECT_EQ(app.browses.back().startFolder, "");
}

// The start of the choice is compared without case and then cut by length. The Programs path here
// has 33 characters, so the lower-case variant also loses its first 33 and leaves "Demo".
TEST_F(InputPages, BrowsingForTheShortcutFolderKeepsThePathBelowPrograms) {
  const std::string programs = "C:\\users\\ann\\Start Menu\\Programs\\";
  form.ProgramsFolder = programs;
  const struct {
    std::optional<std::string> chosen;
    const char* field;
  } cases[] = {
      {programs + "Demo\\Tools", "Demo\\Tools"},
      {"c:\\USERS\\ann\\start menu\\programs\\Demo", "Demo"},
      {programs, ""},
      {"C:\\Other\\Place", "unchanged"},  // outside the Programs folder: not taken
      {std::nullopt, "unchanged"},
  };
  for (const auto& c : cases) {
    // The marker tells a choice of the Programs folder itself, which empties the field, from a
    // choice that is not taken.
    form.ShortcutFolderEdit.SetText("unchanged");
    app.browseResult = c.chosen;
    form.BrowseShortcutFolder();
    EXPECT_EQ(form.ShortcutFolderEdit.Text(), c.field);
  }
  EXPECT_EQ(app.browses.back().title, "Select shortcut folder:");
  EXPECT_EQ(app.browses.back().startFolder, programs);
}

}  // namespace
