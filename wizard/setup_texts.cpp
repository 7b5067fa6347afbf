// What the run fills in from the setup script before the user sees the window, and takes back
// from the input pages.
#include "wizard/main_form.h"

namespace {

// Each "%s" of a caption becomes the product name; a caption without one keeps its text.
std::string FormatWithProduct(const std::string& caption, const std::string& product) {
  std::string result;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption.compare(i, 2, "%s") == 0) {
      result += product;
      ++i;
    } else {
      result += caption[i];
    }
  }
  return result;
}

}  // namespace

void TMainForm::NameProduct(const std::string& productName) {
  ProductName = productName;
  Window.SetText(productName + " Setup");
  for (TControl* label : {&WelcomeLabel, &StartLabel, &DestinationLabel, &FinishedLabel,
                          &UninstallWelcomeText, &UninstallStartText})
    label->SetText(FormatWithProduct(label->Text(), productName));
  if (UninstallMode) TitleLabel.SetText("Uninstall " + productName);
}

void TMainForm::OfferFinishOptions(const std::array<std::optional<FinishChoice>, 3>& choices) {
  std::array<FinishOption, 3> options = FinishOptions();
  for (size_t i = 0; i < options.size(); ++i) {
    options[i].CheckBox->SetVisible(choices[i].has_value());
    if (!choices[i]) continue;
    options[i].CheckBox->SetChecked(choices[i]->Ticked);
    options[i].CheckBox->SetText(choices[i]->Caption);
    options[i].File->SetText(choices[i]->File);
  }
}

void TMainForm::FillInputFields(const InputFields& fields) {
  UserNameEdit.SetText(fields.UserName);
  CompanyEdit.SetText(fields.Company);
  std::string destination = fields.Destination;
  if (destination.size() > 3 && destination.back() == '\\') destination.pop_back();
  DestinationEdit.SetText(destination);
  ShortcutFolderEdit.SetText(fields.ShortcutFolder);
}

InputFields TMainForm::EnteredInput() const {
  return {UserNameEdit.Text(), CompanyEdit.Text(), DestinationEdit.Text(),
          ShortcutFolderEdit.Text()};
}
