#include "run/wizard_setup.h"

#include "base/codepage.h"
#include "base/text.h"
#include "run/components_list.h"
#include "run/source_sizes.h"
#include "script/script_module.h"
#include "system/setup_source.h"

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

// Loads a licence or readme text; true when the file is named and exists. A file that exists but
// cannot be read still counts: its page shows, empty. The text is Windows-1252, as the script is,
// or UTF-8 after the UTF-8 byte order mark.
bool LoadPageText(const std::string& path, TControl& memo) {
  if (path.empty() || !SetupFiles().FileExists(path)) return false;
  std::string bytes;
  if (SetupFiles().ReadFileContents(path, bytes)) memo.SetText(TextOfFile(bytes));
  return true;
}

// Field `index` of a script line cut at its commas as SplitScriptLine cuts it, but unexpanded, so
// its variable references wait until they are needed.
std::string UnexpandedField(const std::string& line, size_t index) {
  size_t start = line.find('=');
  start = start == std::string::npos ? 0 : start + 1;
  for (size_t i = 0; i < index; ++i) {
    start = line.find(',', start);
    if (start == std::string::npos) return std::string();
    ++start;
  }
  return line.substr(start, line.find(',', start) - start);
}

void SetUpFinishOptions(const ScriptIni& ini, TMainForm& form) {
  const char* const keys[] = {"run1", "run2", "run3"};
  int i = 0;
  for (const FinishOption& option : form.FinishOptions()) {
    option.CheckBox->SetVisible(false);
    const std::string value = ReadGeneralKey(ini, keys[i++]);
    if (value.empty()) continue;
    const ScriptLine line = SplitScriptLine(value);
    option.CheckBox->SetChecked(line.Field(0) == "1");
    option.CheckBox->SetText(line.Field(1));
    option.CheckBox->SetVisible(true);
    option.File->SetText(UnexpandedField(value, 2));
  }
}

}  // namespace

void ConfigureWizard(const ScriptIni& ini, TMainForm& form) {
  ScriptModule& script = Script();
  CheckScriptVersion(ini);
  script.ProductName = ReadGeneralKey(ini, "name");
  form.Window.SetText(script.ProductName + " Setup");
  for (TControl* label : {&form.Label2, &form.Label5, &form.Label6, &form.Label19, &form.Label24,
                          &form.Label26})
    label->SetText(FormatWithProduct(label->Text(), script.ProductName));
  if (script.UninstallMode) form.Label3.SetText("Uninstall " + script.ProductName);

  SetVariable("$instdir$", ReadGeneralKey(ini, "definstdir"));
  script.ShowDestination = ReadGeneralKey(ini, "chooseinstdir") == "1";
  script.MakeUninstaller = ReadGeneralKey(ini, "uninstaller") == "1";
  script.OverInstall = script.MakeUninstaller && ReadGeneralKey(ini, "overinstall") == "1";
  script.ShowLicense = LoadPageText(ReadGeneralKey(ini, "license"), form.Memo1);
  script.ShowReadme = LoadPageText(ReadGeneralKey(ini, "readme"), form.Memo2);
  const std::string userInfo = ReadGeneralKey(ini, "userinfo");
  script.ShowUserInfo = userInfo == "1" || userInfo == "2";
  script.ShowComponents = ReadGeneralKey(ini, "userdefined") == "1";

  SourceSizes sizes;
  BuildComponentList(form, ini, [&sizes](const std::string& path) { return sizes.Of(path); });

  script.ShowShortcuts = true;
  SetVariable("$shortcutdir$", ReadGeneralKey(ini, "shortcutfolder"));
  SetUpFinishOptions(ini, form);
}

void FillInputFields(TMainForm& form) {
  form.Edit1.SetText(GetVariable("$username$"));
  form.Edit2.SetText(GetVariable("$usercompany$"));
  std::string destination = GetVariable("$instdir$");
  if (destination.size() > 3 && destination.back() == '\\') destination.pop_back();
  form.Edit4.SetText(destination);
  form.Edit5.SetText(GetVariable("$shortcutdir$"));
}

void TakeUserInput(const TMainForm& form) {
  SetVariable("$username$", form.Edit1.Text());
  SetVariable("$usercompany$", form.Edit2.Text());
  SetVariable("$instdir$", AddTrailingBackslash(form.Edit4.Text()));
  // An installation's shortcut folder lies below the start menu's Programs folder; an uninstall
  // log records the whole folder.
  std::string shortcuts = form.Edit5.Text();
  if (!Script().UninstallMode)
    shortcuts = AddTrailingBackslash(GetVariable("$startmenuprog$")) + shortcuts;
  SetVariable("$shortcutdir$", AddTrailingBackslash(shortcuts));
}
