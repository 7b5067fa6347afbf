#pragma once
// The files of a setup folder that its packed executable carries.
#include <string>
#include <vector>

#include "payload/payload_writer.h"

// Every file under `folder`, at any depth, named relative to it with "\" between folders and in
// the order of those names without regard to letter case. Left out, and named in `leftOut`: the
// stub and any copy of it (a folder setup keeps the executable beside its script), the files that
// are one of `leaveOut` (the output), and executables that already carry a payload (earlier
// packs). Links to folders are not entered. Paths and names are in UTF-8, as a run names files.
// Returns what went wrong, or the empty text.
std::string CollectSetupFiles(const std::string& folder, const std::string& stub,
                              const std::vector<std::string>& leaveOut,
                              std::vector<payload::FileToPack>& files,
                              std::vector<std::string>& leftOut);
