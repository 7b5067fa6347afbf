#pragma once
// Locks that every process working on one machine root shares: a file in the root, locked with
// flock(2) for as long as its descriptor stays open. The system releases it when the process
// ends, however it ends, and programs the process starts do not inherit the descriptor.
#include <string>

// Opens <root>/<name> and locks it, waiting up to `milliseconds` (a negative number: as long as it
// takes) while another process holds it. The open descriptor, to be closed to release the lock;
// -1 when the lock was not had in time (errno EWOULDBLOCK) or the file could not be opened.
int TakeRootLock(const std::string& name, int milliseconds);
