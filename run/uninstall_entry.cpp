/*
 * Builds the list of values for a product's uninstall entry from the script, the ticked components
 * and the variables, and supplies the date text. Nothing is written to the registry here;
 * RegisterUninstaller does that, in the order of this list.
 */
#include "run/uninstall_entry.h"

#include <ctime>

const char kUninstallListKey[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

std::vector<EntryValue> UninstallEntryValues(const ScriptIni& script, const TListView& components,
                                             const TVariableTable& variables,
                                             const std::string& entryName,
                                             const std::string& uninstaller,
                                             const std::string& logPath, const std::string& date) {
  // The quotes keep paths with blanks whole. EntriesOfLog finds a log's entries by the text
  // between the quotes after -uninstall, so a change of this form must be made there too.
  const std::string command = "\"" + uninstaller + "\" -uninstall \"" + logPath + "\"";
  std::vector<EntryValue> values = {{"UninstallString", command, vkString},
                                    {"QuietUninstallString", command + " -silent", vkString}};
  std::string icon = ReadGeneralKey(script, "displayicon", variables);
  values.push_back({"DisplayIcon", icon.empty() ? uninstaller : icon, vkString});
  const struct {
    const char* key;
    const char* value;
  } optional[] = {{"displayversion", "DisplayVersion"}, {"publisher", "Publisher"},
                  {"url", "URLInfoAbout"}};
  for (const auto& entry : optional) {
    const std::string text = ReadGeneralKey(script, entry.key, variables);
    // A text the script leaves empty gets no value at all.
    if (!text.empty()) values.push_back({entry.value, text, vkString});
  }
  values.push_back({"InstallLocation", variables.Get("$instdir$"), vkString});
  int64_t bytes = 0;
  for (const ComponentItem& item : components.Items())
    if (item.Checked) bytes += item.SizeBytes;
  // Summed in 64 bits and rounded up to whole KiB: 1024 bytes give 1, 1025 give 2, and nothing
  // ticked gives 0.
  values.push_back({"EstimatedSize", static_cast<int32_t>((bytes + 1023) / 1024), vkInteger});
  values.push_back({"InstallDate", date, vkString});
  values.push_back({"NoModify", int32_t{1}, vkInteger});
  values.push_back({"NoRepair", int32_t{1}, vkInteger});
  values.push_back({"DisplayName", entryName, vkString});
  return values;
}

std::string TodayAsYyyymmdd() {
  const std::time_t now = std::time(nullptr);
  // Eight digits and the closing null fill it exactly; if the local time cannot be had, the result
  // is empty text.
  char text[9] = "";
  // The engine runs on one thread, so the shared result of localtime is safe here.
  if (const std::tm* local = std::localtime(&now)) std::strftime(text, sizeof text, "%Y%m%d", local);
  return text;
}
