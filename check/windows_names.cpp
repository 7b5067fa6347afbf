#include "check/windows_names.h"

#include <vector>

#include "base/text.h"
#include "check/script_under_check.h"

namespace {

const char* const kDevices[] = {"con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4",
                                "com5", "com6", "com7", "com8", "com9", "lpt1", "lpt2", "lpt3",
                                "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};

// The variables that hold a folder with its trailing backslash: the name after one starts anew.
const char* const kFolderVariables[] = {
    "$setupdir$", "$system$",  "$windows$", "$programs$", "$startmenuprog$", "$startmenu$",
    "$sendto$",   "$desktop$", "$startup$", "$instdir$",  "$shortcutdir$"};

bool IsFolderStandIn(const std::string& standIn) {
  for (const char* name : kFolderVariables)
    if (standIn == ScriptUnderCheck::StandIn(name)) return true;
  return false;
}

// The names along the path: between separators, and after a folder variable.
std::vector<std::string> Parts(const std::string& path) {
  // Starts with one empty name to add characters to. "$instdir$app\a.exe" gives "$instdir$", "app"
  // and "a.exe"; "app$x$.exe" stays one name, because $x$ is not in kFolderVariables. Doubled
  // separators leave empty names, which RefusedPart accepts.
  std::vector<std::string> parts(1);
  size_t variableStart = std::string::npos;
  for (size_t i = 0; i < path.size(); ++i) {
    const char c = path[i];
    if (c == '\\' || c == '/') {
      parts.emplace_back();
      continue;
    }
    parts.back() += c;
    if (!ScriptUnderCheck::IsStandInMark(c)) continue;
    if (variableStart == std::string::npos) {
      variableStart = i;
    } else {
      if (IsFolderStandIn(path.substr(variableStart, i + 1 - variableStart))) parts.emplace_back();
      variableStart = std::string::npos;
    }
  }
  return parts;
}

bool IsDrive(const std::string& part) {
  return part.size() == 2 && part[1] == ':' &&
         ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

std::string RefusedPart(const std::string& part) {
  if (part.empty() || part == "." || part == "..") return "";
  const std::string shown = "'" + ScriptUnderCheck::Shown(part) + "'";
  for (unsigned char c : ScriptUnderCheck::WithoutVariables(part)) {
    if (c < 32) return shown + " holds a control character";
    if (std::string("<>:\"|?*").find(static_cast<char>(c)) != std::string::npos)
      return shown + " holds '" + std::string(1, static_cast<char>(c)) +
             "', which Windows refuses in a name";
  }
  const char last = part.back();
  if (last == '.' || last == ' ')
    return shown + " ends with a " + (last == '.' ? "dot" : "space") +
           ", which Windows drops from a name";
  // The device test needs the complete name, which a variable leaves unknown.
  if (ScriptUnderCheck::HasVariable(part)) return "";
  // Only the text before the first dot counts: "NUL.txt" gives "nul" and is refused, "console.txt"
  // is not.
  const std::string stem = LowerAscii(part.substr(0, part.find('.')));
  for (const char* device : kDevices)
    if (stem == device) return shown + " is the name of a device, not of a file";
  return "";
}

}  // namespace

std::string RefusedName(const std::string& path) {
  std::vector<std::string> parts = Parts(path);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i == 0 && IsDrive(parts[0])) continue;
    const std::string reason = RefusedPart(parts[i]);
    if (!reason.empty()) return reason;
  }
  return "";
}
