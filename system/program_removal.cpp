/*
 * Tries a forced delete, then parking the file in a run folder, then deletion at restart under its
 * own name.
 */
#include "system/program_removal.h"

#include "base/text.h"
#include "system/file_operations.h"
#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "system/run_folder.h"

Outcome RemoveProgramFile(const std::string& path) {
  const Outcome deleted = ForceDeleteFile(path);
  if (deleted || !platform::FileExists(path)) return deleted;
  // The folder outlives this routine: removing it fails while the program inside runs.
  RunFolder aside;
  const std::string folder = aside.Path();
  const std::string parked = folder + FileNamePart(path);
  if (folder.empty() || !platform::MoveFileOver(path, parked)) {
    platform::DeleteAtRestart(path);
    return deleted;
  }
  platform::DeleteAtRestart(parked);
  // Queued after the file, since a folder must be empty by its turn; substr drops the trailing
  // backslash.
  platform::DeleteAtRestart(folder.substr(0, folder.size() - 1));
  return Done();
}
