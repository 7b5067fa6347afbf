#include "wizard/main_form.h"

#include "base/version.h"
#include "system/application.h"

namespace {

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

bool UserConfirmsCancel(const TMainForm& form) {
  return App().ShowMessage(StandardMessage(MessageKind::Warning, CancelQuestion(form),
                                          MessageButtons::YesNo)) == MessageAnswer::Yes;
}

}  // namespace

TMainForm::TMainForm() {
  // TListBox has no design-time chain of its own.
  FailureList.SetVisible(false);
}

std::vector<TControl*> TMainForm::Controls() {
  return {&Window,    &Panel1,       &Image1,    &Label3,       &Bevel2,    &Notebook1, &Label1,
          &Bevel1,    &Button4,      &Button3,   &Button2,      &Label2,    &Label4,    &Label5,
          &Label24,   &Label25,      &Label26,   &Label22,      &Label23,   &Label7,    &Memo1,
          &Memo2,     &Label8,       &Label9,    &Edit1,        &Label10,   &Edit2,     &Label6,
          &Edit4,     &SpeedButton1, &Label14,   &ListView1,    &Label15,   &Panel3,    &Label13,
          &Panel4,    &CheckBox7,    &Edit5,     &SpeedButton2, &Panel6,    &CheckBox2, &Panel5,
          &CheckBox1, &Panel9,       &CheckBox8, &Panel7,       &CheckBox3, &Animate1,  &GroupBox1,
          &StatLabel, &Label17,      &ProgLabel, &ProgressBar1, &Label19,   &CheckBox4, &CheckBox5,
          &CheckBox6, &Label16,      &Label18,   &Label21,      &Label20,
          &FailureList};
}

std::array<ShortcutRow, 5> TMainForm::ShortcutRows() {
  return {{{&Panel4, &CheckBox7, SubValue::LinksPrograms, "$shortcutdir$"},
           {&Panel6, &CheckBox2, SubValue::LinksStartMenu, "$startmenu$"},
           {&Panel5, &CheckBox1, SubValue::LinksDesktop, "$desktop$"},
           {&Panel9, &CheckBox8, SubValue::LinksStartUp, "$startup$"},
           {&Panel7, &CheckBox3, SubValue::LinksSendTo, "$sendto$"}}};
}

std::array<FinishOption, 3> TMainForm::FinishOptions() {
  return {{{&CheckBox4, &Label16}, {&CheckBox5, &Label18}, {&CheckBox6, &Label21}}};
}

void TMainForm::FormCreate() {
  // The system menu (system_menu.h) and the pictures themselves are the front end's to apply;
  // the model records which pictures go where.
  Window.SetPicture(kApplicationIcon);
  ImageList1.ResourceName = kComponentIcons;
  ImageList1.Count = 65;  // a 1042-pixel strip: the two surplus columns hold no image
  SpeedButton2.SetPicture(SpeedButton1.Picture());
}

void TMainForm::Button2Click() {
  if (!Button2.Enabled()) return;  // after Finish showed, Esc no longer cancels
  if (!UserConfirmsCancel(*this)) return;
  StopRequested = true;
  Close();
}

void TMainForm::FormCloseQuery(bool& canClose) {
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

void TMainForm::Close() {
  bool canClose = false;
  FormCloseQuery(canClose);
  if (!canClose) return;
  closed_ = true;
  Window.SetVisible(false);
}

void TMainForm::Image1Click() {
  App().ShowMessage(StandardMessage(MessageKind::Information, kAboutText, MessageButtons::Ok));
}
