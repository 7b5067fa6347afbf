#pragma once
// Finding a host folder's entry by its name without regard to A-Z case. Looking up a name that is
// not there means reading the whole folder, which made every new file in a folder of thousands
// cost a full read of it. So each folder read is kept as an index by folded name and kept current
// through inotify, which reports every change to the folder (ours and other processes') before
// the changing call returns; that the path still leads to the indexed folder is asked again at
// most every 50 ms, as a folder above it may move without a change to the folder itself. Where
// inotify is not available every lookup reads the folder.
// The engine is single-threaded; so is this index.
#include <array>
#include <string>
#include <string_view>

// The host name of the entry in `folder` (a host path; empty for the current folder) that equals
// `name` but for A-Z case, the first one the folder lists; empty text when there is none.
// `folderRead` tells whether `folder` could be read as a folder at all, so that a caller learns
// from one lookup both that the folder exists and what it holds.
std::string FindEntryIgnoringCase(const std::string& folder, std::string_view name,
                                  bool& folderRead);

// FindEntryIgnoringCase for two names of one folder at the cost of one: the match of each, in the
// same order.
std::array<std::string, 2> FindEntriesIgnoringCase(const std::string& folder,
                                                   const std::array<std::string_view, 2>& names,
                                                   bool& folderRead);
