/*
 * Sets up the wizard window's model and decides when it may close. The tables at the top tie
 * controls together for the code that walks over them: all controls in layout order, the shortcut
 * rows and the Finish options. Cancel and Close both end in ConfirmClose, which asks the user
 * unless the setup has finished or a stop was already requested. StopRequested carries that
 * decision, to the run as well as to later close requests.
 */
#include "wizard/main_form.h"

#include "base/version.h"
#include "system/application.h"

namespace {

// The pieces are joined into one text at compile time, so the version macro has to expand to a
// string literal.
const char kAboutText[] =
    "Orvanta Setup Wizard\r\r"
    "Version " ORVANTA_VERSION_TEXT "\r\r"
    "Installs the product that its setup script describes, and removes it again through the "
    "uninstall entry it registers.";

// In the words of the run: an uninstall is a deinstallation everywhere else it speaks.
std::string CancelQuestion(const TMainForm& form) {
  const char* run = form.UninstallMode ? "deinstallation" : "installation";
  return std::string("Do you really want to cancel the ") + run + " of " + form.ProductName + "?";
}

// Only Yes confirms; another answer lets the run go on.
bool UserConfirmsCancel(const TMainForm& form) {
  return App().ShowMessage(StandardMessage(MessageKind::Warning, CancelQuestion(form),
                                          MessageButtons::YesNo)) == MessageAnswer::Yes;
}

}  // namespace

TMainForm::TMainForm() {
  // TListBox has no design-time chain of its own.
  FailureList.SetVisible(false);
}

// The order is also the tab order: TabStops walks this list and puts the controls inside a holder
// right after it. The page container therefore stands before Back, Next and Cancel. A control left
// out here is never reached by Tab. The pointers lead into the form and are valid only as long as
// it lives.
std::vector<TControl*> TMainForm::Controls() {
  return {&Window, &BannerPanel, &BannerImage, &TitleLabel, &TitleLine, &WizardPages, &BrandLabel,
          &ButtonLine, &BackButton, &NextButton, &CancelButton,
          // Welcome
          &WelcomeLabel, &CloseProgramsLabel, &StartLabel, &UninstallWelcomeText,
          &UninstallCloseProgramsText, &UninstallStartText, &UninstallComponentsText,
          &UninstallFinishedText,
          // License, Readme, User Information, Destination Directory
          &LicenseQuestionLabel, &LicenseMemo, &ReadmeMemo, &UserInfoLabel, &UserNameLabel,
          &UserNameEdit, &CompanyLabel, &CompanyEdit, &DestinationLabel, &DestinationEdit,
          &DestinationBrowseButton,
          // Components, Shortcuts
          &ComponentsLabel, &ComponentList, &DiskSpaceLabel, &ShortcutHeaderPanel,
          &ShortcutHeaderLabel, &ProgramsRow, &ProgramsCheckBox, &ShortcutFolderEdit,
          &ShortcutFolderBrowseButton, &StartMenuRow, &StartMenuCheckBox, &DesktopRow,
          &DesktopCheckBox, &StartUpRow, &StartUpCheckBox, &SendToRow, &SendToCheckBox,
          // Installation Progress
          &ProgressAnimation, &StatusGroup, &StatusLabel, &ProgressCaptionLabel,
          &ProgressPercentLabel, &ProgressBar,
          // Congratulations
          &FinishedLabel, &RunCheckBox1, &RunCheckBox2, &RunCheckBox3, &RunFileLabel1,
          &RunFileLabel2, &RunFileLabel3, &FinishHintLabel, &FailureList};
}

// Each entry ties a row's panel and box to the link flag that calls for the row and to the folder
// variable it governs, so the four must belong together. The order follows the rows' top
// positions: 33, 85, 109, 133 and 157.
std::array<ShortcutRow, 5> TMainForm::ShortcutRows() {
  return {{{&ProgramsRow, &ProgramsCheckBox, &ShortcutLinks::Programs, "$shortcutdir$"},
           {&StartMenuRow, &StartMenuCheckBox, &ShortcutLinks::StartMenu, "$startmenu$"},
           {&DesktopRow, &DesktopCheckBox, &ShortcutLinks::Desktop, "$desktop$"},
           {&StartUpRow, &StartUpCheckBox, &ShortcutLinks::StartUp, "$startup$"},
           {&SendToRow, &SendToCheckBox, &ShortcutLinks::SendTo, "$sendto$"}}};
}

// The hidden label holds the file that its box opens, so the two in an entry must carry the same
// number.
std::array<FinishOption, 3> TMainForm::FinishOptions() {
  return {{{&RunCheckBox1, &RunFileLabel1},
           {&RunCheckBox2, &RunFileLabel2},
           {&RunCheckBox3, &RunFileLabel3}}};
}

void TMainForm::LoadPictures() {
  // The system menu (system_menu.h) and the pictures themselves are the front end's to apply;
  // the model records which pictures go where.
  Window.SetPicture(kApplicationIcon);
  ComponentImages.ResourceName = kComponentIcons;
  // At 16 pixels an image, 65 images take 1040 of them.
  ComponentImages.Count = 65;  // a 1042-pixel strip: the two surplus columns hold no image
  // This button is declared without a picture and takes over the one of the other browse button.
  ShortcutFolderBrowseButton.SetPicture(DestinationBrowseButton.Picture());
}

void TMainForm::Cancel() {
  if (!CancelButton.Enabled()) return;  // after Finish showed, Esc no longer cancels
  if (!UserConfirmsCancel(*this)) return;
  // Set before Close, so that ConfirmClose finds the question already answered and does not ask it
  // again.
  StopRequested = true;
  Close();
}

// Whenever this allows the close, StopRequested is set too, so a repeated request passes without a
// question. When the user declines, nothing but `canClose` has been written and the run continues.
void TMainForm::ConfirmClose(bool& canClose) {
  canClose = false;
  if (SetupFinished) {
    canClose = true;
    StopRequested = true;
  } else if (StopRequested) {
    canClose = true;
  } else if (UserConfirmsCancel(*this)) {
    StopRequested = true;
    canClose = true;
  }
}

// Closing only hides the window and records the fact; the form and its fields can still be read
// afterwards.
void TMainForm::Close() {
  bool canClose = false;
  ConfirmClose(canClose);
  if (!canClose) return;
  closed_ = true;
  Window.SetVisible(false);
}

void TMainForm::ShowAbout() {
  App().ShowMessage(StandardMessage(MessageKind::Information, kAboutText, MessageButtons::Ok));
}
