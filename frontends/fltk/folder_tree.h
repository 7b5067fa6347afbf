#pragma once
// What the folder browser shows, over the platform boundary: Windows paths all the way, so the
// tree is the machine's drives (with the host's own folders on Z:) whichever backend answers.
#include <string>
#include <vector>

// The roots of the tree: `startFolder` alone when it is given, else every drive that exists
// ("C:\", ..., "Z:\"), in letter order.
std::vector<std::string> FolderTreeRoots(const std::string& startFolder);

// The names of the folders inside `folder`, folder links included, sorted without regard to A-Z
// case; nothing when it cannot be listed.
std::vector<std::string> Subfolders(const std::string& folder);

// The path of the folder `name` inside `folder`.
std::string SubfolderPath(const std::string& folder, const std::string& name);

// The label of a root: a drive as "C:", any other folder as its full path without the trailing
// backslash.
std::string RootLabel(const std::string& root);
