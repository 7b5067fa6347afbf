#pragma once
// Locks that every process working on one machine root shares: a file in the root, locked with
// flock(2) for as long as its descriptor stays open. The system releases it when the process
// ends, however it ends, and programs the process starts do not inherit the descriptor.
#include <string>

// Opens <root>/<name> and locks it, waiting up to `milliseconds` (a negative number: as long as it
// takes) while another process holds it. The open descriptor, to be closed to release the lock;
// -1 when the lock was not had in time (errno EWOULDBLOCK) or the file could not be opened. A link
// or a folder in the lock file's place is no lock (errno ELOOP or EISDIR): a link would lead the
// lock, and the file it creates, anywhere on the host.
int TakeRootLock(const std::string& name, int milliseconds);

// Why <root>/<name> cannot serve as a lock file, for a person; empty when nothing is known to be
// wrong with it.
std::string RootLockProblem(const std::string& name);
