#pragma once
// Where the setup's own files come from. A folder setup ships them beside its executable and reads
// them from disk like any other file. A packed setup carries them in the payload behind its
// executable: a path the run names that begins with the setup folder (the executable's folder, in
// any letter case) and goes on with a name the payload holds is that packed file; every other path,
// a file beside the download included, is read from disk as before.
//
// Every read of a file that a run names goes through here: copies, sizes, version reads, the
// licence and readme texts, and what the system must open itself (a program to start, a document
// to show, an INI file to read), which a packed setup first takes out into a private folder of the
// run. Nothing here throws.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <string>

#include "payload/payload_reader.h"
#include "system/run_folder.h"

class SetupSource {
 public:
  using Sink = std::function<bool(const char* data, size_t size)>;

  // A folder setup: every path is read from disk.
  SetupSource() = default;
  // A packed setup whose files lie under `setupFolder` (ending in "\") in `payload`.
  SetupSource(std::string setupFolder, std::unique_ptr<payload::Reader> payload);

  bool IsPacked() const { return payload_ != nullptr; }

  // The packed file that `path` names; null for a path to read from disk, always in a folder setup.
  const payload::Entry* Packed(const std::string& path) const;
  // Streams the packed file's bytes in order into `sink`; false when they are damaged or the sink
  // refused them.
  bool Read(const payload::Entry& entry, const Sink& sink) const;

  // True when `path` names a packed file or an existing file on disk.
  bool FileExists(const std::string& path) const;
  // The whole packed file or file on disk. False, with `contents` emptied, when it cannot be read.
  bool ReadFileContents(const std::string& path, std::string& contents) const;

  // How many bytes at the start of the running executable are the program: all of them in a folder
  // setup, the stub without its payload in a packed one.
  uint64_t ProgramLength() const;

  // A path the system can open itself for `path`: a packed file is taken out into the run's private
  // folder first (once a run, under its name in the payload); any other path comes back as it is,
  // and so does a packed one that could not be taken out, which then opens as a missing file would.
  std::string PathToOpen(const std::string& path);
  // Where PathToOpen took out the packed file that `path` names; empty when it has not. A copy
  // of such a file reads it there: from the payload it would decode its block over again.
  std::string TakenOutPath(const std::string& path);
  // The path as the setup names it, for messages: a file PathToOpen took out gives back its place
  // in the setup folder; any other path comes back as it is.
  std::string NameInSetup(const std::string& path);

 private:
  std::string setupFolder_;
  std::unique_ptr<payload::Reader> payload_;
  RunFolder runFolder_;
  std::unordered_set<std::string> takenOut_;  // names in the payload, in lower case
};

// The setup source of this process: a folder setup unless UseSetupSource installed another.
SetupSource& SetupFiles();
// Installs `source` (not owned; it must outlive its use), or the folder setup for nullptr.
void UseSetupSource(SetupSource* source);
