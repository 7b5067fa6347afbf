#include "run/uninstall_log_text.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

#include "base/codepage.h"
#include "base/text.h"
#include "script/command_fields.h"
#include "script/component_line.h"
#include "system/installed_paths.h"

namespace {

// How the merge recognises a line: every space removed, A-Z lower-cased. Empty for a blank line or
// one of spaces only, which ends a block.
std::string KeyForm(const std::string& line) { return LowerAscii(StripChar(line, ' ')); }

// The earlier log with what the merge asks of it found once: every line's key form, and where each
// section header first stands, so that the merge stays linear in the size of the log.
struct IndexedLog {
  explicit IndexedLog(const std::vector<std::string>& lines) : lines(lines) {
    keyForms.reserve(lines.size());
    for (size_t at = 0; at < lines.size(); ++at) {
      keyForms.push_back(KeyForm(lines[at]));
      const std::string& key = keyForms.back();
      if (!key.empty() && key.front() == '[') firstHeader.emplace(key, at);
    }
  }

  // The lines after the first line whose key form is `header`, up to the next line whose key form
  // is empty.
  std::vector<std::string> BlockAfter(const std::string& header) const {
    const auto found = firstHeader.find(header);
    if (found == firstHeader.end()) return {};
    const auto begin = keyForms.begin() + static_cast<std::ptrdiff_t>(found->second) + 1;
    const auto end = std::find(begin, keyForms.end(), std::string());
    return std::vector<std::string>(lines.begin() + (begin - keyForms.begin()),
                                    lines.begin() + (end - keyForms.begin()));
  }

  const std::vector<std::string>& lines;
  std::vector<std::string> keyForms;
  std::unordered_map<std::string, size_t> firstHeader;
};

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
  const IndexedLog earlier(earlierLines);
  std::unordered_set<std::string> recorded;
  for (const RecordedComponent& component : components)
    recorded.insert(LowerAscii(component.SectionName));
  for (const std::string& line : earlier.BlockAfter("[install]")) {
    const TCommandFields fields = SplitLine(variables, line);
    const std::string name = LowerAscii(fields.Fields[ComponentField::UninstallSection]);
    if (!recorded.insert(name).second) continue;
    components.push_back({line, name, earlier.BlockAfter("[" + name + "]")});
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
  if (!header.Installed.empty()) {
    add(std::string("[") + kInstalledPathsSection + "]");
    for (const std::string& line : header.Installed) add(line);
    add("");
  }
  add("[install]");
  for (const RecordedComponent& component : components) add(component.Line);
  for (const RecordedComponent& component : components) {
    add("");
    add("[" + component.SectionName + "]");
    for (const std::string& line : component.SectionLines) add(line);
  }
  return text;
}

std::string UninstallLogBytes(const std::string& text) {
  return FitsAnsi(text) ? AnsiFromUtf8(text) : kUtf8Mark + text;
}
