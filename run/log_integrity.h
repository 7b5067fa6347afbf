#pragma once
// Whether an uninstall log is still the one its installation wrote. The log lies in the
// installation folder, which ordinary users may be able to change; the product's entry in the list
// of uninstallable programs lies where only administrators write. So the entry keeps the log's
// digest, and an uninstall refuses a log that no longer gives it before anything is removed: an
// edited log could otherwise make an administrator's uninstall delete any file or key, or start
// any program.
#include <string>

// The entry's value that holds the digest of its log: one digest, or while the log is being
// replaced two, separated by a blank, either of which the log may give.
extern const char kLogDigestValue[];

// The digest of a log's bytes, as the entry keeps it.
std::string UninstallLogDigest(const std::string& logBytes);

// Ends the run ("The uninstall information was changed after the installation.") when an entry of
// the list names the log at `logPath` in its uninstall command and keeps a digest that the log's
// bytes, as they are now, do not give (edited, cut short, its line ends converted, or gone).
// Entries that keep no digest (written before entries kept one) vouch for nothing and are passed
// over, as is a log that no entry names (a log run by hand).
void RequireUnchangedLog(const std::string& logPath);

// Before the log at `logPath` is replaced by `text`: every entry that keeps a digest of its log
// accepts the new text too, so that a run that dies between the two steps leaves a log its entry
// accepts. Registering the entry afterwards keeps the new log's digest alone.
void VouchForBoth(const std::string& logPath, const std::string& text);
