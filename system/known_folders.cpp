/*
 * Decides whether a path is, or lies above, a folder that a tree removal must leave alone. Paths
 * are compared as PathKey text, without asking the disk whether two names lead to the same place.
 * HoldsKnownFolder gathers the machine's folders on each call, unless RefusesTreeRemoval has
 * already settled the matter.
 */
#include "system/known_folders.h"

#include <vector>

#include "base/text.h"
#include "system/file_operations.h"
#include "system/platform/machine_folders.h"
#include "system/registry.h"

namespace {

const char kCurrentVersion[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

// std::get throws when the variant holds no text, hence vkString and a text default.
std::string MachineFolder(const char* valueName) {
  return std::get<std::string>(ReadRegistryValue(kCurrentVersion, valueName, "", vkString));
}

// Asked afresh each time: a tree removal is rare, and a machine's folders may move between runs
// of the tests that share this process.
std::vector<std::string> KnownFolders() {
  using platform::ShellFolder;
  std::vector<std::string> folders = {platform::WindowsFolder(), platform::SystemFolder(),
                                      MachineFolder("ProgramFilesDir"),
                                      MachineFolder("ProgramFilesDir (x86)")};
  for (ShellFolder folder : {ShellFolder::Programs, ShellFolder::StartMenu, ShellFolder::SendTo,
                             ShellFolder::Desktop, ShellFolder::Startup, ShellFolder::Profile,
                             ShellFolder::Documents, ShellFolder::AppData})
    folders.push_back(platform::ShellFolderPath(folder));
  return folders;
}

}  // namespace

std::string PathKey(const std::string& path) {
  std::string text = LowerAscii(path);
  for (char& ch : text)
    if (ch == '/') ch = '\\';
  // The root stays as written ("c:", "\\server", "" for a relative or rooted path); the parts
  // after it are folded.
  size_t rootEnd = 0;
  if (text.size() >= 2 && text[1] == ':') rootEnd = 2;
  std::vector<std::string> parts;
  size_t begin = rootEnd;
  while (begin <= text.size()) {
    size_t end = text.find('\\', begin);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(begin, end - begin);
    // With no part left to drop, ".." does nothing, which keeps "C:\..\.." at "c:".
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    begin = end + 1;
  }
  // Keeps "c:app", relative to the drive's current folder, apart from "c:\app".
  const bool rooted = text.size() > rootEnd && text[rootEnd] == '\\';
  std::string key = text.substr(0, rootEnd);
  // The empty parts before a server name were dropped above. This puts back one backslash and the
  // rooted join adds the other, giving "\\server\share".
  if (text.compare(0, 2, "\\\\") == 0) key = "\\";
  for (size_t i = 0; i < parts.size(); ++i) key += (i > 0 || rooted ? "\\" : "") + parts[i];
  return key;
}

bool HoldsKnownFolder(const std::string& path) {
  if (RefusesTreeRemoval(path)) return true;
  const std::string key = PathKey(path);
  for (const std::string& known : KnownFolders()) {
    if (known.empty()) continue;
    const std::string knownKey = PathKey(known);
    // The separator check stops a partial name from matching: "c:\win" begins "c:\windows" but is
    // followed by "d", so it is no parent of it.
    if (knownKey == key || (knownKey.size() > key.size() &&
                            knownKey.compare(0, key.size(), key) == 0 && knownKey[key.size()] == '\\'))
      return true;
  }
  return false;
}
