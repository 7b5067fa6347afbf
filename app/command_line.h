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

// The switches that deployment tools add behind the usual arguments.
struct TrailingSwitches {
  bool silent = false;  // "-silent": the run goes without a window
  std::string logPath;  // "-log <file>": the transcript goes to that file too; empty without
};

// Takes away trailing "-silent" switches and a trailing "-log <file>" (switch words in any letter
// case, in any order; the log once, a second -log is an ordinary argument). The other arguments stay for ChooseScript exactly
// as they were.
TrailingSwitches TakeTrailingSwitches(std::vector<std::string>& arguments);

// The usage message, character for character (carriage returns without line feeds).
extern const char kUsageText[];
