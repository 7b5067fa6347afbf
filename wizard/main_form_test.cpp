/*
 * Drives the wizard's form without a real desktop: a test queues the answers in app.answers, calls
 * the form, then reads the questions it raised from app.messages. The first half covers Cancel and
 * the close request, which share one question and meet in StopRequested: once it is set, closing
 * asks nothing more. The rest checks the about box, what the form holds when created, and which
 * controls count as changed after a move. Answers have to be queued before the call that asks.
 */
#include "wizard/main_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/version.h"
#include "tests/support/wizard_fixture.h"

namespace {

using MainForm = WizardTest;

// No test here sets the product name, so Demo has to be in place before a test body starts.
const char kQuestion[] = "Do you really want to cancel the installation of Demo?";

// Shared by Cancel and the close request, which must ask the same thing. Callers check the message
// count first, since the reference comes from indexing the list.
void ExpectCancelQuestion(const MessageRequest& request) {
  EXPECT_EQ(request.kind, MessageKind::Warning);
  EXPECT_EQ(request.buttons, MessageButtons::YesNo);
  EXPECT_EQ(request.text, kQuestion);
}

TEST_F(MainForm, CancelAnsweredNoChangesNothing) {
  form.Pages.ShowLicense = true;
  form.Navigate(NavigationSender::Next);  // page 1, where Cancel reads "&No"
  app.answers = {MessageAnswer::No};

  form.Cancel();

  ASSERT_EQ(app.messages.size(), 1u);
  ExpectCancelQuestion(app.messages[0]);
  EXPECT_FALSE(form.StopRequested);
  EXPECT_FALSE(form.Closed());
  EXPECT_EQ(form.WizardPages.PageIndex(), kLicensePage);
}

TEST_F(MainForm, AnUninstallAsksInItsOwnWords) {
  form.UninstallMode = true;
  app.answers = {MessageAnswer::No};
  form.Cancel();
  ASSERT_EQ(app.messages.size(), 1u);
  EXPECT_EQ(app.messages[0].text, "Do you really want to cancel the deinstallation of Demo?");
}

// One queued answer has to be enough: Yes sets StopRequested, and the close that follows must not
// raise the question again.
TEST_F(MainForm, CancelAnsweredYesStopsAndClosesWithoutAskingTwice) {
  form.WizardPages.SetPageIndex(kProgressPage);
  app.answers = {MessageAnswer::Yes};

  form.Cancel();

  EXPECT_EQ(app.messages.size(), 1u);
  EXPECT_TRUE(form.StopRequested);
  EXPECT_TRUE(form.Closed());
  EXPECT_FALSE(form.Window.Visible());
}

// The rows share one form, so each sets both flags and clears the old messages. The two rows that
// expect no question still queue a No: if the form asked after all, canClose would come back
// false.
TEST_F(MainForm, CloseRequestAsksOnlyWhileTheRunGoesOn) {
  const struct {
    const char* what;
    bool setupFinished;
    bool stopRequested;
    MessageAnswer answer;
    bool asked;
    bool canClose;
    // True even where nothing is asked: after Finish showed, a close request itself turns
    // StopRequested from false to true.
    bool stopAfter;
  } cases[] = {
      {"after Finish showed", true, false, MessageAnswer::No, false, true, true},
      {"after a stop", false, true, MessageAnswer::No, false, true, true},
      {"answered Yes", false, false, MessageAnswer::Yes, true, true, true},
      {"answered No", false, false, MessageAnswer::No, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form.SetupFinished = c.setupFinished;
    form.StopRequested = c.stopRequested;
    app.messages.clear();
    app.answers = {c.answer};
    // Starts as the opposite of the expected value, so a call that leaves it untouched fails.
    bool canClose = !c.canClose;

    form.ConfirmClose(canClose);

    EXPECT_EQ(canClose, c.canClose);
    EXPECT_EQ(form.StopRequested, c.stopAfter);
    ASSERT_EQ(app.messages.size(), c.asked ? 1u : 0u);
    if (c.asked) ExpectCancelQuestion(app.messages[0]);
  }
}

TEST_F(MainForm, AboutBoxIsAnInformationWithOneButtonThatNamesTheBuildsVersion) {
  form.ShowAbout();
  ASSERT_EQ(app.messages.size(), 1u);
  EXPECT_EQ(app.messages[0].kind, MessageKind::Information);
  EXPECT_EQ(app.messages[0].buttons, MessageButtons::Ok);
  // A result of 0 from rfind with start 0 means the text begins with this prefix.
  EXPECT_EQ(app.messages[0].text.rfind("Orvanta Setup Wizard\r\r", 0), 0u);
  EXPECT_NE(app.messages[0].text.find("\rVersion " ORVANTA_VERSION_TEXT "\r\r"), std::string::npos);
}

TEST_F(MainForm, CreationRecordsTheIconStripAndSharesTheFolderGlyph) {
  EXPECT_EQ(form.Window.Picture(), kApplicationIcon);
  EXPECT_EQ(form.ComponentImages.ResourceName, "PX001");
  EXPECT_EQ(form.ComponentImages.Count, 65);
  EXPECT_EQ(form.ComponentImages.ImageWidth, 16);
  EXPECT_EQ(form.ComponentImages.ImageHeight, 16);
  EXPECT_EQ(form.ComponentImages.TransparentColour, 0x008080u);
  // Checked first, because two empty pictures would also be equal on the next line.
  EXPECT_FALSE(form.DestinationBrowseButton.Picture().empty());
  EXPECT_EQ(form.ShortcutFolderBrowseButton.Picture(), form.DestinationBrowseButton.Picture());
}

TEST_F(MainForm, EveryControlIsListedOnceUnderItsOwnName) {
  std::set<std::string> names;
  // insert returns false in second for a name already in the set, so a duplicate fails here. With
  // no duplicates, 62 is also the number of controls and has to follow when one is added.
  for (TControl* control : form.Controls()) EXPECT_TRUE(names.insert(control->Name()).second);
  EXPECT_EQ(names.size(), 62u);
  EXPECT_FALSE(form.FailureList.Visible());
}

TEST_F(MainForm, ControlsMarkOnlyRealChanges) {
  for (TControl* control : form.Controls()) EXPECT_TRUE(control->Changed()) << control->Name();
  // This first move brings the form into its page 0 state before the marks are cleared. The same
  // move repeated then sets only values that are already there.
  form.Navigate(NavigationSender::Application);
  for (TControl* control : form.Controls()) control->ClearChanged();
  form.Navigate(NavigationSender::Application);  // page 0 again: nothing differs
  for (TControl* control : form.Controls()) EXPECT_FALSE(control->Changed()) << control->Name();

  form.Pages.ShowComponents = true;
  form.Navigate(NavigationSender::Next);
  std::set<std::string> changed;
  for (TControl* control : form.Controls())
    if (control->Changed()) changed.insert(control->Name());
  // Going from page 0 to page 5 alters three things: Back becomes enabled, the title takes the new
  // caption and the page index moves. Next and Cancel are given the texts they already have, which
  // must not mark them.
  EXPECT_EQ(changed, (std::set<std::string>{"Button4", "Label3", "Notebook1"}));
}

}  // namespace
