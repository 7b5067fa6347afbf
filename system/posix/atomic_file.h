#pragma once
// Replacing a file so that readers, and a process killed half-way, see either the old contents or
// the new ones, never a mixture.
#include <string>

// Writes `contents` under the file's first in-progress name (system/in_progress_name.h), taking
// over what a killed write left there, and renames it over `hostPath`. A file already there keeps
// its permission bits, and one without any write permission (read-only, as Windows sees it) is
// refused; a symbolic link is followed and its target replaced. False, with nothing changed, when
// the file cannot be written.
bool ReplaceFileAtomically(const std::string& hostPath, const std::string& contents);
