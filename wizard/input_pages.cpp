// The fields the user fills in: name, destination folder and shortcut folder.
#include "base/text.h"
#include "system/application.h"
#include "system/platform/file_access.h"
#include "wizard/main_form.h"

namespace {

// Blank means nothing but spaces; a tab or any other character is content.
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string WithoutTrailingBackslash(const std::string& path) {
  bool trailing = !path.empty() && path.back() == '\\';
  return trailing ? path.substr(0, path.size() - 1) : path;
}

// Starts with `prefix`, letters A-Z compared without case, as Windows compares paths.
bool StartsWithIgnoreCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

void TMainForm::CheckUserName() { NextButton.SetEnabled(!IsBlank(UserNameEdit.Text())); }

void TMainForm::CheckDestination() {
  NextButton.SetEnabled(!IsBlank(DestinationEdit.Text()));
  SummariseComponents();
}

void TMainForm::EnableShortcutFolder() {
  ShortcutFolderEdit.SetEnabled(ProgramsCheckBox.Checked());
  ShortcutFolderBrowseButton.SetEnabled(ProgramsCheckBox.Checked());
}

std::string TMainForm::BrowseForFolder(const std::string& title, bool rootedAtPrograms) {
  std::string root = rootedAtPrograms ? ProgramsFolder : std::string();
  std::optional<std::string> chosen = App().BrowseForFolder(title, root);
  return chosen ? AddTrailingBackslash(*chosen) : std::string();
}

void TMainForm::BrowseDestination() {
  std::string folder = BrowseForFolder("Select destination directory:", false);
  if (folder.empty()) return;
  // A drive root such as C:\ keeps its backslash.
  if (folder.size() > 3) folder = WithoutTrailingBackslash(folder);
  // A chosen folder is a change of the field like typing, so its check follows.
  DestinationTyped(folder);
}

void TMainForm::BrowseShortcutFolder() {
  std::string folder = BrowseForFolder("Select shortcut folder:", true);
  if (folder.empty()) return;
  // The field holds a path below the Programs folder. A browser that cannot be rooted there may
  // return a folder elsewhere; cutting its start blindly would give a wrong path, so such a
  // choice is not taken.
  if (!StartsWithIgnoreCase(folder, ProgramsFolder)) return;
  ShortcutFolderEdit.SetText(WithoutTrailingBackslash(folder.substr(ProgramsFolder.size())));
}

bool TMainForm::DestinationAccepted() {
  const std::string folder = DestinationEdit.Text();
  // The folder goes into the script's lines as $instdir$: a "$" would open a variable there and a
  // "," would split a field, so the lines would act on other places than the user chose.
  if (folder.find_first_of("$,") != std::string::npos) {
    App().ShowMessage(StandardMessage(
        MessageKind::Error, "A folder name can't contain any of the following characters: $ ,",
        MessageButtons::Ok));
    return false;
  }
  std::vector<platform::FolderEntry> entries;
  if (!platform::ListFolder(folder, entries) || entries.empty()) return true;
  // What the folder holds is not the installation's: an uninstall will leave it there, but the
  // user should know before the product's files join it.
  return App().ShowMessage(StandardMessage(MessageKind::Confirmation,
                                           "The folder " + folder +
                                               " already exists. Install into it anyway?",
                                           MessageButtons::YesNo)) != MessageAnswer::No;
}

void TMainForm::UserNameTyped(const std::string& text) {
  UserNameEdit.SetText(text);
  CheckUserName();
}

void TMainForm::DestinationTyped(const std::string& text) {
  DestinationEdit.SetText(text);
  CheckDestination();
}

void TMainForm::ProgramsShortcutToggled(bool checked) {
  ProgramsCheckBox.SetChecked(checked);
  EnableShortcutFolder();
}
