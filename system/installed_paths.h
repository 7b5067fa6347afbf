#pragma once
// What an installation made on the machine: the folders it created, the files it wrote, and the
// uses of shared files it counted. The uninstall log keeps it, so that a tree removal can take what
// the installation put there and leave what it found or what others added since, and so that an
// installation over it counts a shared file once for the product, not once per installation.
#include <map>
#include <string>
#include <vector>

class InstalledPaths {
 public:
  // A folder, with or without its trailing "\", and a file, each as the installation named it.
  void AddFolder(const std::string& folder);
  void AddFile(const std::string& file);
  // Whether the installation made it; paths naming the same place (PathKey) match.
  bool HasFolder(const std::string& folder) const;
  bool HasFile(const std::string& file) const;
  // A counted use of the shared file `file` (files compare by place).
  void AddSharedUse(const std::string& file);
  bool HasSharedUse(const std::string& file) const;
  // The files whose use was counted, as named.
  std::vector<std::string> SharedUses() const;
  void ForgetSharedUses() { shared_.clear(); }
  void Merge(const InstalledPaths& other);
  // True when it holds no folder and no file (whatever uses it counted).
  bool Empty() const { return folders_.empty() && files_.empty(); }

  // The lines the uninstall log keeps: "folder,<path>\" for each folder, then "file,<path>" for
  // each file, then "shared,<path>" for each counted use, each sorted by place so that
  // the same record always reads the same.
  std::vector<std::string> Lines() const;
  // The record those lines hold; lines of any other form are passed over.
  static InstalledPaths FromLines(const std::vector<std::string>& lines);

  // Folders the creation of `folder` would make: `folder` itself and each missing one above it,
  // innermost first, up to the first that exists.
  static std::vector<std::string> MissingFolders(const std::string& folder);
  // Adds those of `folders` that exist now.
  void AddExistingFolders(const std::vector<std::string>& folders);

 private:
  std::map<std::string, std::string> folders_;  // PathKey -> the folder as named, with its "\"
  std::map<std::string, std::string> files_;    // PathKey -> the file as named
  std::map<std::string, std::string> shared_;   // PathKey -> the shared file as named
};

// The header of the log's section that holds the record. Its name holds a comma, which no
// component's section name can (a component line is cut at its commas), so the record never meets
// a component's section, and a reader that knows nothing of it passes over it like any section
// no component names.
constexpr char kInstalledPathsSection[] = "installed,paths";
