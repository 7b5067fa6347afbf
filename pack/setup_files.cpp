/*
 * Walks a setup folder and divides its regular files into those to pack and those left out,
 * comparing each with the stub, the given paths and the payload format. The first name or file
 * that cannot be packed ends the walk with a message, so the lists are complete only when the
 * returned text is empty. Both lists are appended to, and the files are sorted at the end.
 */
#include "pack/setup_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "payload/entry_names.h"
#include "payload/host_file_source.h"

namespace fs = std::filesystem;

namespace {

// Every result but kNone counts as a payload, whether or not a reader could be made for it.
bool CarriesPayload(const fs::path& file) {
  std::unique_ptr<payload::Reader> reader;
  return payload::Reader::Open(payload::HostFileSource::Open(file.u8string()), reader) !=
         payload::OpenResult::kNone;
}

// True when the two files hold the same bytes.
bool SameBytes(const payload::ByteSource& a, const payload::ByteSource& b) {
  // Unequal sizes settle it without a read, and equal ones let both files be read over the same
  // ranges below.
  if (a.Size() != b.Size()) return false;
  std::string left(64 << 10, '\0'), right(left.size(), '\0');
  for (uint64_t at = 0; at < a.Size(); at += left.size()) {
    // The last piece may be shorter: 100000 bytes are compared as 65536 and then 34464. A failed
    // read counts as a difference.
    const size_t size = static_cast<size_t>(std::min<uint64_t>(left.size(), a.Size() - at));
    if (!a.ReadAt(at, left.data(), size) || !b.ReadAt(at, right.data(), size) ||
        left.compare(0, size, right, 0, size) != 0)
      return false;
  }
  return true;
}

bool IsOneOf(const fs::path& file, const std::vector<std::string>& paths) {
  std::error_code error;
  for (const std::string& path : paths)
    if (fs::equivalent(file, fs::u8path(path), error)) return true;
  return false;
}

}  // namespace

std::string CollectSetupFiles(const std::string& folder, const std::string& stub,
                              const std::vector<std::string>& leaveOut,
                              std::vector<payload::FileToPack>& files,
                              std::vector<std::string>& leftOut) {
  const std::unique_ptr<payload::HostFileSource> stubBytes = payload::HostFileSource::Open(stub);
  std::error_code error;
  fs::recursive_directory_iterator walk(fs::u8path(folder), error), end;
  // A failing step sets error instead of throwing; that ends the loop, and the message is made
  // after it.
  for (; !error && walk != end; walk.increment(error)) {
    std::error_code unreadable;  // a link that leads nowhere is no file to pack
    if (!walk->is_regular_file(unreadable)) continue;
    const std::string hostPath = walk->path().u8string();
    const fs::path relative = walk->path().lexically_relative(fs::u8path(folder));
    std::string name;
    for (const fs::path& part : relative) {
      // A run names the files in UTF-8, as the host does.
      const std::string engineName = part.u8string();
      // A posix name may hold "\", which would split it into folders on Windows.
      if (engineName.find('\\') != std::string::npos)
        return "cannot pack " + hostPath + ": its name holds a \"\\\"";
      name += (name.empty() ? "" : "\\") + engineName;
    }
    const std::unique_ptr<payload::HostFileSource> bytes = payload::HostFileSource::Open(hostPath);
    if (!bytes) return "cannot read " + hostPath;
    if (IsOneOf(walk->path(), leaveOut) || (stubBytes && SameBytes(*bytes, *stubBytes)) ||
        CarriesPayload(walk->path())) {
      leftOut.push_back(name);
      continue;
    }
    files.push_back({name, hostPath});
  }
  if (error) return "cannot read the folder " + folder + ": " + error.message();
  // Folder by folder: "\" sorts before any character of a name.
  const auto key = [](const payload::FileToPack& file) {
    std::string key = payload::EntryKey(file.name);
    // Left as it is, "\" would sort after a space or a digit and put "bin2\x" before "bin\x".
    for (char& c : key)
      if (c == '\\') c = '\1';
    return key;
  };
  std::sort(files.begin(), files.end(),
            [&key](const payload::FileToPack& a, const payload::FileToPack& b) {
              return key(a) < key(b);
            });
  return "";
}
