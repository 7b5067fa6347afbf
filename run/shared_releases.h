#pragma once
// Which shared files an uninstall has counted down already. An uninstall that is cancelled or
// killed after it counted a shared file down is run again from its entry; counting the same use
// down again would take away another product's, and its file with it. So each count-down is
// recorded under the product's entry first, and a run that finds the record leaves the count be.
#include <functional>
#include <string>

// What the uninstall of the log at `logPath` asks before a shared file's use is counted down
// (RunContext::FirstRelease): false when the entry that runs this log records it counted down;
// else true, after recording it. Recorded before the count changes, so that a run killed in between
// leaves a use counted that is no more (the file stays) rather than one counted down twice. Without
// an entry every use is counted down, as nothing could run the uninstall again.
std::function<bool(const std::string& file)> FirstReleaseRecorder(const std::string& logPath);

// True when the entry at `entryKey` records that an uninstall counted down its use of `file`.
bool ReleaseRecorded(const std::string& entryKey, const std::string& file);

// Before the use of `file` by the entry at `entryKey` is counted down: false when the entry
// records it counted down already; else true, once that is recorded.
bool RecordFirstRelease(const std::string& entryKey, const std::string& file);

// Forgets what the entry at `entryKey` recorded: an installation counts its shared files up again.
void ForgetReleases(const std::string& entryKey);
