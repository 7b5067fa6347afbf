// Moving between the wizard's pages, and Finish.
#include "base/text.h"
#include "system/application.h"
#include "system/setup_source.h"
#include "wizard/main_form.h"

namespace {

// Answers for the flag alone; PassesOver adds the rules for uninstalling and for an empty
// shortcuts page. An optional page without a case here would count as always shown.
bool PageFlag(const PageFlags& pages, int page) {
  switch (page) {
    case kLicensePage:
      return pages.ShowLicense;
    case kReadmePage:
      return pages.ShowReadme;
    case kUserInfoPage:
      return pages.ShowUserInfo;
    case kDestinationPage:
      return pages.ShowDestination;
    case kComponentsPage:
      return pages.ShowComponents;
    case kShortcutsPage:
      return pages.ShowShortcuts;
    default:
      return true;  // Welcome, Progress and Congratulations are always there
  }
}

// These pages are passed over in an uninstall even when their flag is set. The readme and
// components pages still follow their flags.
bool NeverShownInUninstall(int page) {
  return page == kLicensePage || page == kUserInfoPage || page == kDestinationPage ||
         page == kShortcutsPage;
}

}  // namespace

void TMainForm::Navigate(NavigationSender sender) {
  // A disabled button takes no clicks, whichever front end forwards them (a responses file too).
  if (sender == NavigationSender::Next && !NextButton.Enabled()) return;
  if (sender == NavigationSender::Back && !BackButton.Enabled()) return;
  // From here on any sender ends the wizard, Application included, and no page is entered.
  if (SetupFinished) {
    Finish();
    return;
  }
  // Checked only when going forward in an installation. A refusal returns before anything has
  // changed, so the user stays on the page.
  if (sender == NavigationSender::Next && WizardPages.PageIndex() == kDestinationPage &&
      !UninstallMode && !DestinationAccepted())
    return;
  // The direction also serves to skip pages. With only the license and components flags set, Back
  // from page 5 tries 4, 3 and 2, then stops at 1. Application keeps target 0, which is never
  // skipped.
  int step = sender == NavigationSender::Back ? -1 : 1;
  int target = 0;
  if (sender == NavigationSender::Next) target = WizardPages.PageIndex() + 1;
  if (sender == NavigationSender::Back) target = WizardPages.PageIndex() - 1;
  bool shortcutsEmpty = ShortcutsPageEmpty();
  while (PassesOver(target, shortcutsEmpty)) target += step;
  EnterPage(target);
}

// Goes by what is visible now, so the rows must be up to date before a move starts.
bool TMainForm::ShortcutsPageEmpty() {
  if (ShortcutHeaderPanel.Visible()) return false;
  for (const ShortcutRow& row : ShortcutRows())
    if (row.Panel->Visible()) return false;
  return true;
}

// Pages 0, 7 and 8 are never passed over, so a move always ends between them.
bool TMainForm::PassesOver(int page, bool shortcutsEmpty) const {
  if (page <= kWelcomePage || page >= kProgressPage) return false;
  if (!PageFlag(Pages, page)) return true;
  if (page == kShortcutsPage && shortcutsEmpty) return true;
  return UninstallMode && NeverShownInUninstall(page);
}

void TMainForm::EnterPage(int page) {
  bool uninstall = UninstallMode;
  if (uninstall) SwitchToUninstallTexts();
  // Set before the page checks below, because CheckUserName can turn Next off again for a blank
  // name. The other order would enable it regardless.
  NextButton.SetEnabled(page != kProgressPage);
  BackButton.SetEnabled(page != kWelcomePage && page != kProgressPage);
  bool license = page == kLicensePage;
  // Both captions are set on every page entered, so leaving the license page in either direction
  // restores the usual ones.
  NextButton.SetText(license ? "&Yes" : "&Next >");
  CancelButton.SetText(license ? "&No" : "&Cancel");
  if (page == kUserInfoPage) CheckUserName();
  if (page == kDestinationPage) CheckDestination();
  WizardPages.SetPageIndex(page);
  // An uninstall keeps the title that SwitchToUninstallTexts has set.
  if (!uninstall) TitleLabel.SetText(WizardPages.PageCaption(page));
}

// Done on every page entered, so texts the run formats later are switched again too.
void TMainForm::SwitchToUninstallTexts() {
  TitleLabel.SetText("Uninstall " + ProductName);
  ComponentsLabel.SetText(UninstallComponentsText.Text());
  DiskSpaceLabel.SetVisible(false);
  FinishedLabel.SetText(UninstallFinishedText.Text());
  WelcomeLabel.SetText(UninstallWelcomeText.Text());
  CloseProgramsLabel.SetText(UninstallCloseProgramsText.Text());
  StartLabel.SetText(UninstallStartText.Text());
}

// StopRequested is set before closing, so that a close request passes without the cancel question.
void TMainForm::Finish() {
  StopRequested = true;
  for (const FinishOption& option : FinishOptions()) {
    if (!option.CheckBox->Checked()) continue;
    std::string file = option.File->Text();
    // Works on a copy, so the label keeps its variables. Without an expander the text is used as
    // it stands.
    if (ExpandVariables) ExpandVariables(file);
    // An option without a file has nothing to open.
    if (file.empty()) continue;
    const std::string path = SetupFiles().PathToOpen(file);
    // The second argument is the folder of the file: "D:readme.txt" gives "D:".
    App().OpenDocument(path, FolderPart(path));
  }
  App().ProcessMessages();
  Close();
}
