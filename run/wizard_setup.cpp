#include "run/wizard_setup.h"

#include "base/codepage.h"
#include "base/text.h"
#include "run/components_list.h"
#include "run/source_sizes.h"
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

// Field `index` of a script line cut at its commas as ParseLine cuts it, but unexpanded, so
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

void SetUpFinishOptions(const ScriptIni& ini, TMainForm& form, const RunContext& run) {
  const char* const keys[] = {"run1", "run2", "run3"};
  int i = 0;
  for (const FinishOption& option : form.FinishOptions()) {
    option.CheckBox->SetVisible(false);
    const std::string value = ReadGeneralKey(ini, keys[i++], run.VariableTable);
    if (value.empty()) continue;
    const ScriptLine line = run.Parse(value);
    option.CheckBox->SetChecked(line.Field(0) == "1");
    option.CheckBox->SetText(line.Field(1));
    option.CheckBox->SetVisible(true);
    option.File->SetText(UnexpandedField(value, 2));
  }
}

}  // namespace

UninstallerSettings ConfigureWizard(const ScriptIni& ini, TMainForm& form, RunContext& run) {
  TVariableTable& variables = run.VariableTable;
  const auto general = [&ini, &variables](const char* key) {
    return ReadGeneralKey(ini, key, variables);
  };
  CheckScriptVersion(ini);
  form.ProductName = general("name");
  form.Window.SetText(form.ProductName + " Setup");
  for (TControl* label : {&form.Label2, &form.Label5, &form.Label6, &form.Label19, &form.Label24,
                          &form.Label26})
    label->SetText(FormatWithProduct(label->Text(), form.ProductName));
  if (form.UninstallMode) form.Label3.SetText("Uninstall " + form.ProductName);

  PageFlags& pages = form.Pages;
  variables.Set("$instdir$", general("definstdir"));
  pages.ShowDestination = general("chooseinstdir") == "1";
  UninstallerSettings settings;
  settings.MakeUninstaller = general("uninstaller") == "1";
  settings.OverInstall = settings.MakeUninstaller && general("overinstall") == "1";
  pages.ShowLicense = LoadPageText(general("license"), form.Memo1);
  pages.ShowReadme = LoadPageText(general("readme"), form.Memo2);
  const std::string userInfo = general("userinfo");
  pages.ShowUserInfo = userInfo == "1" || userInfo == "2";
  pages.ShowComponents = general("userdefined") == "1";

  SourceSizes sizes;
  BuildComponentList(form, ini, run, [&sizes](const std::string& path) { return sizes.Of(path); });

  pages.ShowShortcuts = true;
  variables.Set("$shortcutdir$", general("shortcutfolder"));
  SetUpFinishOptions(ini, form, run);
  return settings;
}

void FillInputFields(TMainForm& form, const TVariableTable& variables) {
  form.Edit1.SetText(variables.Get("$username$"));
  form.Edit2.SetText(variables.Get("$usercompany$"));
  std::string destination = variables.Get("$instdir$");
  if (destination.size() > 3 && destination.back() == '\\') destination.pop_back();
  form.Edit4.SetText(destination);
  form.Edit5.SetText(variables.Get("$shortcutdir$"));
  form.ProgramsFolder = variables.Get("$startmenuprog$");
}

void TakeUserInput(const TMainForm& form, TVariableTable& variables) {
  variables.Set("$username$", form.Edit1.Text());
  variables.Set("$usercompany$", form.Edit2.Text());
  variables.Set("$instdir$", AddTrailingBackslash(form.Edit4.Text()));
  // An installation's shortcut folder lies below the start menu's Programs folder; an uninstall
  // log records the whole folder.
  std::string shortcuts = form.Edit5.Text();
  if (!form.UninstallMode)
    shortcuts = AddTrailingBackslash(variables.Get("$startmenuprog$")) + shortcuts;
  variables.Set("$shortcutdir$", AddTrailingBackslash(shortcuts));
}
