#pragma once
// File and folder operations of the installation: making folder paths, deleting files and folder
// trees whatever their attributes, measuring files and copying a file block by block while the
// wizard's progress bar advances. None keeps state between calls and none throws: a failure shows
// in the result (an Outcome says why), or as a default result or nothing having happened.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "system/platform/system_error.h"

// Creates the folder and, outermost first, every missing folder above it. A trailing "\" is
// ignored; existing folders are left alone; what was made stays when a deeper one fails. Done when
// the folder exists afterwards.
Outcome CreateFolderPath(const std::string& path);

// Replaces the file's attributes by the four flags. True when the system accepted them.
bool SetFileAttributeFlags(const std::string& path, bool readOnly, bool archive, bool hidden,
                           bool system);

// Clears the file's read-only, hidden and system attributes and deletes it; a file that cannot be
// deleted (in use, access denied) stays. Done also when there was no such file: what is gone need
// not go again. A folder is left as it is, attributes included: access denied, as Windows answers.
// What copies to this name that died on the way left beside it goes too.
Outcome ForceDeleteFile(const std::string& path);

// With `onlyThisFolder`, removes the folder when it is empty. Otherwise removes the whole tree:
// every file (hidden, system and read-only ones included) and every folder below, then the folder
// itself; whatever cannot be removed stays with the folders above it, the other branches still go.
// The tree removal refuses the paths that RefusesTreeRemoval names. A folder that is a link is
// removed as a link, its target untouched; links inside the tree are never entered. Nothing that
// platform::RemovalStaysOnMachine refuses is touched, by this or by ForceDeleteFile. Done when the
// folder is gone afterwards or was never there, and with `onlyThisFolder` also when it stays
// because it holds something: keeping it is then the rule, not a failure.
Outcome RemoveFolder(const std::string& path, bool onlyThisFolder);

// True for the paths whose tree removal would empty the current folder, a whole drive or a
// network share: the empty path, "\", "/", "C:\", "C:", ".", "\\server\share", and every path
// that folds to one of these ("C:\Apps\..", "C:\.\").
bool RefusesTreeRemoval(const std::string& path);

// The names of the folders inside `folder`, links to folders included, in the order the system
// lists them; nothing when it cannot be listed.
std::vector<std::string> SubfolderNames(const std::string& folder);

// The file's size in bytes as a signed 32-bit number: the low 32 bits of the true size, and 0
// when that is negative, when the file is missing or a folder, or when it cannot be opened
// without sharing. A packed file of the setup (system/setup_source.h) is measured in the payload.
int32_t FileSizeOf(const std::string& path);

// The copy's unit: the progress bar steps once for each block a copy moves.
constexpr int32_t kCopyBlockSize = 4096;

// FileSizeOf in whole 4096-byte blocks, the remainder dropped.
int32_t FileSizeInBlocks(const std::string& path);

// Called once for every 4096-byte block that the copy moves: the wizard's progress bar steps.
using ProgressStep = std::function<void()>;

// Copies `source` to `destination` in 4096-byte blocks, as many as the source holds when it is
// opened: `progress` (when given) steps once per block, the last partial block included, and the
// application's message pump runs once per block.
// On success the source's attributes are applied to the destination. The copy takes the
// destination's name only when complete, so a copy that fails or dies on the way leaves an
// existing destination as it was, and a new name free; a copy onto itself leaves the file intact.
// It is written into a file without a name where the system has such files, else beside the
// destination under its in-progress name (system/in_progress_name.h), which a copy that dies
// leaves behind: the next copy to that destination clears it. A missing source, or a
// read-only destination, leaves the destination untouched. Done when the destination holds the
// copy. A packed file of the setup (system/setup_source.h) streams from the payload straight into
// the destination the same way; it has the attributes of a new file.
Outcome CopyFileWithProgress(const ProgressStep& progress, const std::string& source,
                             const std::string& destination);

// CopyFileWithProgress of the first `length` bytes of `source` alone (all of it when it is
// shorter): what the program of a packed setup is, without the payload behind it.
Outcome CopyFileStart(const ProgressStep& progress, const std::string& source,
                      const std::string& destination, uint64_t length);
