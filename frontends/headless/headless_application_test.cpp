// The wizard walked by a responses file, without the installation run behind it: the run's
// waiting loop is played by handling messages until the progress page shows or the run stops.
#include "frontends/headless/headless_application.h"

#include <gtest/gtest.h>


namespace {

class Headless : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.ProductName = "Demo";
    form_.LoadPictures();
    form_.Navigate(NavigationSender::Application);
  }
  void TearDown() override {
    SetApp(nullptr);
  }

  // Walks the wizard with `responses` until page 7 shows or the run stops; returns the transcript.
  std::string Walk(const std::string& responses) {
    ResponsesParse parse = ParseResponses(responses);
    EXPECT_EQ(parse.error, "");
    HeadlessApplication app(form_, failures_, parse.responses, WriteToTranscript());
    SetApp(&app);
    form_.Window.SetVisible(true);
    for (int i = 0;
         i < 100 && !form_.StopRequested && form_.WizardPages.PageIndex() != kProgressPage; ++i)
      app.HandleMessage();
    app.ProcessMessages();
    failure_ = app.Failure();
    SetApp(nullptr);
    return transcript_;
  }

  TranscriptWriter WriteToTranscript() {
    return [this](const std::string& line) { transcript_ += line; };
  }

  TMainForm form_;
  std::vector<OperationFailure> failures_;  // the run's, which these walks never add to
  std::string transcript_;
  std::string failure_;
};

TEST_F(Headless, GoesOnByItselfWhenTheActionsRunOut) {
  form_.Pages.ShowReadme = true;
  EXPECT_EQ(Walk(""),
            "page\t0\tWelcome\n"
            "page\t2\tReadme\n"
            "page\t7\tInstallation Progress\n"
            "status\tPreparing...\n"
            "progress\t0\n");
  EXPECT_EQ(failure_, "");
}

TEST_F(Headless, ActionsFillTheFieldsTheWizardChecks) {
  form_.Pages.ShowLicense = true;
  form_.Pages.ShowUserInfo = true;
  form_.Pages.ShowDestination = true;
  EXPECT_EQ(Walk("next\nnext\nset Edit1 Ann Smith\nset Edit2 Acme\nnext\n"
                 "set Edit4 C:\\Demo\nwait page 7\n"),
            "page\t0\tWelcome\n"
            "page\t1\tLicense\n"
            "page\t3\tUser Information\n"
            "page\t4\tDestination Directory\n"
            "page\t7\tInstallation Progress\n"
            "status\tPreparing...\n"
            "progress\t0\n");
  EXPECT_EQ(form_.UserNameEdit.Text(), "Ann Smith");
  EXPECT_EQ(form_.CompanyEdit.Text(), "Acme");
  EXPECT_EQ(form_.DestinationEdit.Text(), "C:\\Demo");
}

TEST_F(Headless, StopsWhenTheWizardCannotMoveOn) {
  form_.Pages.ShowUserInfo = true;  // the name stays empty, so Next stays disabled
  Walk("");
  EXPECT_EQ(failure_, "the wizard cannot move on from page 3 (User Information)");
  EXPECT_TRUE(form_.StopRequested);
  EXPECT_TRUE(form_.Closed());
}

TEST_F(Headless, CancelIsAskedAndAnswered) {
  const std::string transcript = Walk("cancel\nanswer no\ncancel\nanswer yes\n");
  EXPECT_EQ(transcript,
            "page\t0\tWelcome\n"
            "message\twarning\tWarning\tDo you really want to cancel the installation of Demo?\tno\n"
            "message\twarning\tWarning\tDo you really want to cancel the installation of Demo?\tyes\n");
  EXPECT_TRUE(form_.StopRequested);
  EXPECT_TRUE(form_.Closed());
}

TEST_F(Headless, AnAnswerWaitsForTheNextBoxWhereverItComesFrom) {
  // The run lets messages pass before each line; an answer must outlast that and the wizard's
  // own steps, and answer the question that the line then asks.
  ResponsesParse parse = ParseResponses("answer no\nanswer yes\n");
  HeadlessApplication app(form_, failures_, parse.responses, WriteToTranscript());
  SetApp(&app);
  form_.Window.SetVisible(true);
  app.HandleMessage();
  EXPECT_EQ(form_.WizardPages.PageIndex(), kProgressPage) << "the wizard went on by itself";
  app.ProcessMessages();
  const MessageRequest question = StandardMessage(
      MessageKind::Confirmation, "Overwrite file C:\\D\\keep.txt?", MessageButtons::YesNo);
  EXPECT_EQ(app.ShowMessage(question), MessageAnswer::No);
  EXPECT_EQ(app.UnusedAnswer(), "responses line 2: no message box came for 'answer yes'");
  app.ProcessMessages();
  EXPECT_EQ(app.ShowMessage(question), MessageAnswer::Yes);
  EXPECT_EQ(app.UnusedAnswer(), "");
  SetApp(nullptr);
}

TEST_F(Headless, ActionsWaitUntilTheWindowShows) {
  form_.Pages.ShowUserInfo = true;
  ResponsesParse parse = ParseResponses("next\nset Edit1 Ann\n");
  HeadlessApplication app(form_, failures_, parse.responses, WriteToTranscript());
  app.ProcessMessages();  // the splash is painted while the wizard is still hidden
  EXPECT_EQ(form_.WizardPages.PageIndex(), kWelcomePage);
  form_.Window.SetVisible(true);
  app.ProcessMessages();
  EXPECT_EQ(form_.WizardPages.PageIndex(), kUserInfoPage);
  EXPECT_EQ(form_.UserNameEdit.Text(), "Ann");
}

TEST_F(Headless, ALineTheWindowCannotFollowStops) {
  const struct {
    const char* responses;
    const char* failure;
  } cases[] = {
      {"set Edit9 x\n", "responses line 2: the window has no control Edit9"},
      {"set Label3 x\n", "responses line 2: Label3 takes no text"},
      {"check Edit1 on\n", "responses line 2: Edit1 is no check box"},
      // A control of another page: acting on it would change a page the user never sees.
      {"set Edit4 C:\\App\n",
       "responses line 2: Edit4 is not on the page showing, page 3 (User Information), whose "
       "controls are: Edit1, Edit2"},
      {"item 1 on\n", "responses line 2: no component 1"},
      {"item 1000000 off\n", "responses line 2: no component 1000000"},
      // The name is still empty, so Next is disabled: pressed, it would skip the check.
      {"next\n", "responses line 2: Button3 (Next >) is disabled"},
  };
  form_.ComponentList.Add(ComponentItem{});  // one component: index 0 is the last
  for (const auto& c : cases) {
    SCOPED_TRACE(c.responses);
    SetUp();
    form_.Pages.ShowUserInfo = true;
    Walk(std::string("next\n") + c.responses);
    EXPECT_EQ(failure_, c.failure);
    EXPECT_TRUE(form_.StopRequested);
  }
}

}  // namespace
