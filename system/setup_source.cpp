/*
 * Decides for each path whether its bytes come from the payload or from disk, and puts packed
 * files on disk when the system must open them itself. Packed makes that choice for the other
 * methods. PathToOpen notes in takenOut_ what it has copied into the run folder, and TakenOutPath
 * and NameInSetup answer from that set.
 */
#include "system/setup_source.h"

#include <limits>

#include "base/text.h"
#include "system/file_operations.h"
#include "system/platform/files.h"

SetupSource::SetupSource(std::string setupFolder, std::unique_ptr<payload::Reader> payload)
    : setupFolder_(std::move(setupFolder)), payload_(std::move(payload)) {}

const payload::Entry* SetupSource::Packed(const std::string& path) const {
  // The folder itself, with nothing after it, is not looked up. Under "C:\S\", the path
  // "c:\s\a.txt" asks the payload for "a.txt".
  if (!payload_ || path.size() <= setupFolder_.size() ||
      !EqualsIgnoreCase(path.substr(0, setupFolder_.size()), setupFolder_))
    return nullptr;
  return payload_->Find(path.substr(setupFolder_.size()));
}

bool SetupSource::Read(const payload::Entry& entry, const Sink& sink) const {
  return payload_ && payload_->Read(entry, sink);
}

bool SetupSource::FileExists(const std::string& path) const {
  return Packed(path) != nullptr || platform::FileExists(path);
}

bool SetupSource::ReadFileContents(const std::string& path, std::string& contents) const {
  contents.clear();
  const payload::Entry* packed = Packed(path);
  if (!packed) return platform::ReadFileContents(path, contents);
  const bool read = Read(*packed, [&contents](const char* data, size_t size) {
    contents.append(data, size);
    return true;
  });
  // The sink may already have appended some pieces before the read failed.
  if (!read) contents.clear();
  return read;
}

uint64_t SetupSource::ProgramLength() const {
  // The largest value sets no limit, so a copy of the program takes the whole file.
  return payload_ ? payload_->StubLength() : std::numeric_limits<uint64_t>::max();
}

std::string SetupSource::PathToOpen(const std::string& path) {
  const payload::Entry* packed = Packed(path);
  if (!packed) return path;
  const std::string& folder = runFolder_.Path();
  if (folder.empty()) return path;
  const std::string takenOut = folder + packed->name;
  const std::string key = LowerAscii(packed->name);
  if (takenOut_.count(key) > 0) return takenOut;
  CreateFolderPath(FolderPart(takenOut));
  if (!CopyFileWithProgress(nullptr, path, takenOut)) return path;
  // Noted only after the copy succeeded, so a failed one is tried again at the next call.
  takenOut_.insert(key);
  return takenOut;
}

std::string SetupSource::TakenOutPath(const std::string& path) {
  if (takenOut_.empty()) return std::string();
  const payload::Entry* packed = Packed(path);
  if (!packed || takenOut_.count(LowerAscii(packed->name)) == 0) return std::string();
  return runFolder_.Path() + packed->name;
}

std::string SetupSource::NameInSetup(const std::string& path) {
  if (takenOut_.empty()) return path;
  const std::string& folder = runFolder_.Path();
  // Only names noted in takenOut_ are mapped back, in any letter case; other paths stay unchanged.
  if (path.size() <= folder.size() || !EqualsIgnoreCase(path.substr(0, folder.size()), folder) ||
      takenOut_.count(LowerAscii(path.substr(folder.size()))) == 0)
    return path;
  return setupFolder_ + path.substr(folder.size());
}

namespace {

SetupSource& FolderSetup() {
  static SetupSource folder;
  return folder;
}

SetupSource* installed = nullptr;

}  // namespace

SetupSource& SetupFiles() { return installed ? *installed : FolderSetup(); }

void UseSetupSource(SetupSource* source) { installed = source; }
