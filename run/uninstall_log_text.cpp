#include "run/uninstall_log_text.h"

#include <algorithm>

#include "base/text.h"
#include "script/command_fields.h"

namespace {

constexpr int kUninstallSectionField = 6;

// How the merge recognises a line: every space removed, A-Z lower-cased. Empty for a blank line or
// one of spaces only, which ends a block.
std::string KeyForm(const std::string& line) { return LowerAscii(StripChar(line, ' ')); }

bool IsRecorded(const std::vector<RecordedComponent>& components, const std::string& name) {
  return std::any_of(components.begin(), components.end(), [&](const RecordedComponent& c) {
    return EqualsIgnoreCase(c.SectionName, name);
  });
}

// The lines after the first line whose key form is `header`, up to the next line whose key form
// is empty. `keyForms` holds the key form of each of `lines`.
std::vector<std::string> BlockAfter(const std::vector<std::string>& lines,
                                    const std::vector<std::string>& keyForms,
                                    const std::string& header) {
  auto found = std::find(keyForms.begin(), keyForms.end(), header);
  if (found == keyForms.end()) return {};
  auto end = std::find(found + 1, keyForms.end(), std::string());
  return std::vector<std::string>(lines.begin() + (found - keyForms.begin()) + 1,
                                  lines.begin() + (end - keyForms.begin()));
}

// The value as a [general] line must hold it so the profile reader gives it back unchanged: that
// reader drops one pair of matching quotes around a value, so a value that itself begins and ends
// with the same quote gets one more pair. Otherwise an uninstall would know the product under
// another name than its entry and never remove that entry.
std::string ProfileValueText(const std::string& value) {
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  return quoted ? "\"" + value + "\"" : value;
}

}  // namespace

std::vector<std::string> SplitTextLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    if (end == text.size()) break;
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

void MergeEarlierComponents(std::vector<RecordedComponent>& components,
                            const std::vector<std::string>& earlierLines,
                            const TVariableTable& variables) {
  std::vector<std::string> keyForms;
  for (const std::string& line : earlierLines) keyForms.push_back(KeyForm(line));
  for (const std::string& line : BlockAfter(earlierLines, keyForms, "[install]")) {
    const TCommandFields fields = SplitLine(variables, line);
    const std::string name = LowerAscii(fields.Fields[kUninstallSectionField]);
    if (IsRecorded(components, name)) continue;
    components.push_back({line, name, BlockAfter(earlierLines, keyForms, "[" + name + "]")});
  }
}

std::string UninstallLogText(const UninstallLogHeader& header,
                             const std::vector<RecordedComponent>& components) {
  std::string text;
  auto add = [&text](const std::string& line) { text += line + "\r\n"; };
  add("[general]");
  add("version=1");
  add("name=" + ProfileValueText(header.EntryName));
  add("userdefined=" + header.UserDefined);
  add("definstdir=" + header.InstallFolder);
  add("shortcutfolder=" + header.ShortcutFolder);
  add("");
  add("[install]");
  for (const RecordedComponent& component : components) add(component.Line);
  for (const RecordedComponent& component : components) {
    add("");
    add("[" + component.SectionName + "]");
    for (const std::string& line : component.SectionLines) add(line);
  }
  return text;
}
