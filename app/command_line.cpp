#include "app/command_line.h"

#include "base/text.h"

const char kUsageText[] =
    "Orvanta cannot be executed without parameters.     \r\r"
    "Usage:\r"
    "   -install <scriptname>\r"
    "   -uninstall <scriptname>\r";

ScriptChoice ChooseScript(const std::vector<std::string>& arguments,
                          const std::string& defaultScriptPath,
                          const std::function<bool(const std::string&)>& fileExists) {
  if (arguments.size() == 2 && fileExists(arguments[1])) {
    const std::string switchWord = LowerAscii(arguments[0]);
    if (switchWord == "-uninstall") return {RunMode::Uninstall, arguments[1]};
    if (switchWord == "-install") return {RunMode::Install, arguments[1]};
    return {RunMode::Usage, ""};
  }
  if (!fileExists(defaultScriptPath)) return {RunMode::Usage, ""};
  ScriptChoice choice{RunMode::Install, defaultScriptPath};
  if (arguments.size() == 2) choice.missingScript = arguments[1];
  return choice;
}

bool TakeSilentSwitch(std::vector<std::string>& arguments) {
  if (arguments.empty() || LowerAscii(arguments.back()) != "-silent") return false;
  arguments.pop_back();
  return true;
}
