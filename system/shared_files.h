#pragma once
// The system-wide use counts of shared files, kept as REG_DWORD values named by the file's path
// under HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\SharedDLLs.
#include <string>

// Counts one more use of the file; a file not yet counted gets 1.
void AddSharedFile(const std::string& path);

// Counts one use less. When this was the last use, asks the user whether to delete the file:
// Yes removes the count and answers true (the caller deletes the file), No leaves the count at 0.
// A missing or zero count changes nothing. True only when the file may be deleted.
bool ReleaseSharedFile(const std::string& path);

// Counts one use less without asking anybody: for a file the system shares among the products
// it installed (its uninstaller copy), whose count goes with the last use.
void ReleaseOwnSharedFile(const std::string& path);

// For a use that was counted down already (by a run that was then cancelled or killed): true when
// the file may go now, that is when no count of it is left at all, as after a Yes to the question.
bool SharedFileUncounted(const std::string& path);
