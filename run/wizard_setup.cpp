#include "run/wizard_setup.h"

#include <array>
#include <optional>

#include "base/codepage.h"
#include "base/text.h"
#include "run/components_list.h"
#include "run/source_sizes.h"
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
  std::array<std::optional<FinishChoice>, 3> choices;
  for (size_t i = 0; i < choices.size(); ++i) {
    const std::string value = ReadGeneralKey(ini, keys[i], run.VariableTable);
    if (value.empty()) continue;
    const ScriptLine line = run.Parse(value);
    choices[i] = FinishChoice{line.Field(0) == "1", line.Field(1), UnexpandedField(value, 2)};
  }
  form.OfferFinishOptions(choices);
}

}  // namespace

UninstallerSettings ConfigureWizard(const ScriptIni& ini, TMainForm& form, RunContext& run,
                                    SourceSizes& sizes) {
  TVariableTable& variables = run.VariableTable;
  const auto general = [&ini, &variables](const char* key) {
    return ReadGeneralKey(ini, key, variables);
  };
  CheckScriptVersion(ini);
  form.NameProduct(general("name"));

  PageFlags& pages = form.Pages;
  variables.Set("$instdir$", general("definstdir"));
  pages.ShowDestination = general("chooseinstdir") == "1";
  UninstallerSettings settings;
  settings.MakeUninstaller = general("uninstaller") == "1";
  settings.OverInstall = settings.MakeUninstaller && general("overinstall") == "1";
  pages.ShowLicense = LoadPageText(general("license"), form, &TMainForm::ShowLicenseText);
  pages.ShowReadme = LoadPageText(general("readme"), form, &TMainForm::ShowReadmeText);
  const std::string userInfo = general("userinfo");
  pages.ShowUserInfo = userInfo == "1" || userInfo == "2";
  pages.ShowComponents = general("userdefined") == "1";

  BuildComponentList(form, ini, run,
                     [&sizes](size_t component, size_t line, const std::string& path) {
                       return sizes.Of(component, line, path);
                     });

  pages.ShowShortcuts = true;
  variables.Set("$shortcutdir$", general("shortcutfolder"));
  SetUpFinishOptions(ini, form, run);
  return settings;
}

void FillInputFields(TMainForm& form, const TVariableTable& variables) {
  form.FillInputFields({variables.Get("$username$"), variables.Get("$usercompany$"),
                        variables.Get("$instdir$"), variables.Get("$shortcutdir$")});
  form.ProgramsFolder = variables.Get("$startmenuprog$");
}

void TakeUserInput(const TMainForm& form, TVariableTable& variables) {
  const InputFields input = form.EnteredInput();
  variables.Set("$username$", input.UserName);
  variables.Set("$usercompany$", input.Company);
  variables.Set("$instdir$", AddTrailingBackslash(input.Destination));
  // An installation's shortcut folder lies below the start menu's Programs folder; an uninstall
  // log records the whole folder.
  std::string shortcuts = input.ShortcutFolder;
  if (!form.UninstallMode)
    shortcuts = AddTrailingBackslash(variables.Get("$startmenuprog$")) + shortcuts;
  variables.Set("$shortcutdir$", AddTrailingBackslash(shortcuts));
}
