#include "run/wizard_setup.h"

#include <array>
#include <optional>

#include "base/codepage.h"
#include "base/text.h"
#include "run/components_list.h"
#include "run/source_sizes.h"
#include "script/script_module.h"
#include "system/setup_source.h"

namespace {

// Loads a licence or readme text; true when the file is named and exists. A file that exists but
// cannot be read still counts: its page shows, empty. The text is Windows-1252, as the script is,
// or UTF-8 after the UTF-8 byte order mark.
bool LoadPageText(const std::string& path, TMainForm& form,
                  void (TMainForm::*show)(const std::string& text)) {
  if (path.empty() || !SetupFiles().FileExists(path)) return false;
  std::string bytes;
  if (SetupFiles().ReadFileContents(path, bytes)) (form.*show)(TextOfFile(bytes));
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
  std::array<std::optional<FinishChoice>, 3> choices;
  for (size_t i = 0; i < choices.size(); ++i) {
    const std::string value = ReadGeneralKey(ini, keys[i]);
    if (value.empty()) continue;
    const ScriptLine line = SplitScriptLine(value);
    choices[i] = FinishChoice{line.Field(0) == "1", line.Field(1), UnexpandedField(value, 2)};
  }
  form.OfferFinishOptions(choices);
}

}  // namespace

void ConfigureWizard(const ScriptIni& ini, TMainForm& form) {
  ScriptModule& script = Script();
  CheckScriptVersion(ini);
  script.ProductName = ReadGeneralKey(ini, "name");
  form.NameProduct(script.ProductName);

  SetVariable("$instdir$", ReadGeneralKey(ini, "definstdir"));
  script.ShowDestination = ReadGeneralKey(ini, "chooseinstdir") == "1";
  script.MakeUninstaller = ReadGeneralKey(ini, "uninstaller") == "1";
  script.OverInstall = script.MakeUninstaller && ReadGeneralKey(ini, "overinstall") == "1";
  script.ShowLicense =
      LoadPageText(ReadGeneralKey(ini, "license"), form, &TMainForm::ShowLicenseText);
  script.ShowReadme = LoadPageText(ReadGeneralKey(ini, "readme"), form, &TMainForm::ShowReadmeText);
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
  form.FillInputFields({GetVariable("$username$"), GetVariable("$usercompany$"),
                        GetVariable("$instdir$"), GetVariable("$shortcutdir$")});
}

void TakeUserInput(const TMainForm& form) {
  const InputFields input = form.EnteredInput();
  SetVariable("$username$", input.UserName);
  SetVariable("$usercompany$", input.Company);
  SetVariable("$instdir$", AddTrailingBackslash(input.Destination));
  // An installation's shortcut folder lies below the start menu's Programs folder; an uninstall
  // log records the whole folder.
  std::string shortcuts = input.ShortcutFolder;
  if (!Script().UninstallMode)
    shortcuts = AddTrailingBackslash(GetVariable("$startmenuprog$")) + shortcuts;
  SetVariable("$shortcutdir$", AddTrailingBackslash(shortcuts));
}
