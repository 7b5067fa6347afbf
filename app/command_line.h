#pragma once
// Which run the command line asks for, and with which setup script.
#include <functional>
#include <string>
#include <vector>

enum class RunMode { Install, Uninstall, Usage };

struct ScriptChoice {
  RunMode mode = RunMode::Usage;
  std::string scriptPath;  // passed on exactly as given; empty with RunMode::Usage
  // The script the command line named when that file does not exist and the default script
  // stands in for it; empty otherwise.
  std::string missingScript;
};

// `arguments` excludes the program name. Exactly two arguments whose second names an existing
// file choose by the first ("-install" or "-uninstall", any letter case; anything else gives the
// usage message). Every other command line falls back to `defaultScriptPath` when that file
// exists (an installation, whatever the switch, noting a named script that is missing), and to
// the usage message when it does not.
ScriptChoice ChooseScript(const std::vector<std::string>& arguments,
                          const std::string& defaultScriptPath,
                          const std::function<bool(const std::string&)>& fileExists);

// True when the last argument is "-silent" (any letter case), which it then takes away: the run
// is to go without a window, as deployment tools start installers. The other arguments stay for
// ChooseScript exactly as they were.
bool TakeSilentSwitch(std::vector<std::string>& arguments);

// The usage message, character for character (carriage returns without line feeds).
extern const char kUsageText[];
