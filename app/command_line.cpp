/*
 * Turns the process's arguments into the run to make. TakeTrailingSwitches has to go first: it
 * shortens the list in place, and ChooseScript takes a named script only when exactly two
 * arguments are left. Whether a file exists is asked through a callback, so nothing here touches
 * the disk itself.
 */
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
    if (switchWord == "-uninstall") return {RunMode::Uninstall, arguments[1], {}};
    if (switchWord == "-install") return {RunMode::Install, arguments[1], {}};
    return {RunMode::Usage, "", {}};
  }
  if (!fileExists(defaultScriptPath)) return {RunMode::Usage, "", {}};
  ScriptChoice choice{RunMode::Install, defaultScriptPath, {}};
  // Two arguments get this far only when the second names no existing file.
  if (arguments.size() == 2) choice.missingScript = arguments[1];
  return choice;
}

TrailingSwitches TakeTrailingSwitches(std::vector<std::string>& arguments) {
  TrailingSwitches taken;
  bool logTaken = false;
  // Each pass takes one switch off the end, and a pass that finds none ends the loop.
  for (bool found = true; found;) {
    const size_t count = arguments.size();
    found = false;
    // A second -silent changes nothing: a deployment script may add one to an entry's quiet
    // uninstall command, which has its own.
    if (count >= 1 && LowerAscii(arguments[count - 1]) == "-silent") {
      taken.silent = found = true;
      arguments.pop_back();
    } else if (!logTaken && count >= 2 && LowerAscii(arguments[count - 2]) == "-log" &&
               !arguments[count - 1].empty()) {
      taken.logPath = arguments[count - 1];
      logTaken = found = true;
      arguments.resize(count - 2);
    }
  }
  return taken;
}
