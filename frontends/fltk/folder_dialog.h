#pragma once
// The folder browser: a modal dialog with the title text above a tree of folders (folder_tree.h),
// opened a level at a time as the user expands it. OK returns the selected folder's Windows path;
// Cancel, Esc or the close box return nothing.
#include <optional>
#include <string>

std::optional<std::string> BrowseFolderDialog(const std::string& title,
                                              const std::string& startFolder);
