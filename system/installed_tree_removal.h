#pragma once
// Removing a folder tree as far as an installation made it.
#include <string>
#include <vector>

#include "system/installed_paths.h"
#include "system/platform/system_error.h"

struct TreeRemoval {
  // Failed when something the installation made could not be removed.
  Outcome Result;
  // What stays because the installation did not make it, sorted: the files and folders (with
  // their trailing "\") inside the tree that `installed` does not name; what lies inside a kept
  // folder is not named again. Empty when nothing but what the installation made was there.
  std::vector<std::string> Kept;
  // The folder itself stays: it was there before the installation, or it still holds what is kept.
  bool FolderStays = false;
  // The spared file was in the tree, and the installation made it.
  bool Spared = false;
};

// Removes from the tree of `folder` every file and every folder that `installed` names, whatever
// their attributes, each folder once it is empty, and keeps everything else. Links inside the
// tree are never entered. The folder itself goes when the installation made it and nothing kept
// is left in it. The file `spared` (when not empty) stays where it is, whoever made it, and is not
// named as kept: the uninstall log that the run is reading.
TreeRemoval RemoveInstalledTree(const std::string& folder, const InstalledPaths& installed,
                                const std::string& spared = "");
