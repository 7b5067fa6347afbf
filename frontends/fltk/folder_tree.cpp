/*
 * Supplies the folder browser with its roots, sorted names, joined paths and labels, reading
 * folders through the platform layer.
 */
#include "frontends/fltk/folder_tree.h"

#include <algorithm>

#include "base/text.h"
#include "system/file_operations.h"
#include "system/platform/files.h"

std::vector<std::string> FolderTreeRoots(const std::string& startFolder) {
  if (!startFolder.empty()) return {AddTrailingBackslash(startFolder)};
  std::vector<std::string> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string drive = std::string(1, letter) + ":\\";
    if (platform::DirectoryExists(drive)) drives.push_back(drive);
  }
  return drives;
}

std::vector<std::string> Subfolders(const std::string& folder) {
  std::vector<std::string> names = SubfolderNames(folder);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    // Names that differ only in case fall back to byte order, so "Data" comes before "data"
    // however the folder was read.
    const std::string lowerA = LowerAscii(a), lowerB = LowerAscii(b);
    return lowerA != lowerB ? lowerA < lowerB : a < b;
  });
  return names;
}

std::string SubfolderPath(const std::string& folder, const std::string& name) {
  return AddTrailingBackslash(folder) + name;
}

std::string RootLabel(const std::string& root) {
  if (root.size() == 3 && root[1] == ':') return root.substr(0, 2);
  // The size test leaves a lone backslash as it is instead of reducing it to an empty label.
  return root.size() > 3 && root.back() == '\\' ? root.substr(0, root.size() - 1) : root;
}
