#pragma once
// The native file calls that the file operations are built from. Paths are Windows paths in
// UTF-8, as all text above the backends is. Each routine says what every backend must
// give; none throws, and every failure shows only in the result.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The Windows attribute bits that the engine reads and sets.
constexpr uint32_t kAttributeReadOnly = 0x1;
constexpr uint32_t kAttributeHidden = 0x2;
constexpr uint32_t kAttributeSystem = 0x4;
constexpr uint32_t kAttributeDirectory = 0x10;
constexpr uint32_t kAttributeArchive = 0x20;
// A link (a symbolic link or junction), which names its target without being it.
constexpr uint32_t kAttributeReparsePoint = 0x400;

// The attributes of a file or folder as GetFileAttributesA gives them; a link carries
// kAttributeReparsePoint, and kAttributeDirectory when it leads to a folder. False when it does
// not exist or cannot be reached.
bool FileAttributesOf(const std::string& path, uint32_t& attributes);

// Replaces the read-only, hidden, system and archive bits of a file or folder, as
// SetFileAttributesA does. False when the system refused.
bool ApplyFileAttributes(const std::string& path, uint32_t attributes);

// The size in bytes of an existing file opened for reading without sharing. False for a missing
// file, a folder, or a file that cannot be opened that way.
bool FileLength(const std::string& path, uint64_t& length);

// One entry that a search of a folder for "*.*" finds; "." and ".." are never listed.
struct FolderEntry {
  std::string name;
  // A folder that a tree walk may enter.
  bool isFolder = false;
  // A link to a folder (a junction or directory symbolic link): removed as an empty folder is,
  // never entered, so that removing a tree never reaches beyond it.
  bool isFolderLink = false;
};

// Every entry of the folder (with or without a trailing "\"), hidden and system ones included, in
// the order the system gives them. False when the folder cannot be searched; the empty path names
// no folder.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries);

// False when removing what `path` names would reach, through a link, beyond the machine the path
// names: on posix, a path on one of the machine root's drives whose folder lies, links followed,
// outside the root. Windows resolves links as the path resolves, and its drives are all the
// machine's: always true there.
bool RemovalStaysOnMachine(const std::string& path);

// True when `path` names one of the devices that Windows finds in every folder under a reserved
// name (NUL, CON, ...), not a file: a copy goes straight into it, with no name to take.
bool NamesDevice(const std::string& path);

// An open file of the copy. Closing it is the deleter's work; errors on closing are ignored.
struct OpenFile;
struct OpenFileCloser {
  void operator()(OpenFile* file) const;
};
using OpenFilePtr = std::unique_ptr<OpenFile, OpenFileCloser>;

// Opens an existing file for reading only, letting others read and write it meanwhile, so a
// read-only file or one on read-only media can be read. Empty when it cannot be opened.
OpenFilePtr OpenForReading(const std::string& path);

// The attributes of an open file, as FileAttributesOf gives them for its path.
bool OpenFileAttributes(const OpenFile& file, uint32_t& attributes);

// The size in bytes of a file opened for reading, as it was when it was opened. False when the
// system cannot tell.
bool OpenFileLength(const OpenFile& file, uint64_t& length);

// Reads exactly `size` bytes at `offset`, 64 bits wide on every system, a 32-bit one included.
// Where sequential reads of the same file go on from afterwards is not defined. False when the file
// holds fewer or the read fails.
bool ReadAt(const OpenFile& file, uint64_t offset, void* buffer, size_t size);

// Creates a file that must not exist yet, for writing. The new file takes what the backend keeps
// beyond the Windows attributes from `model` (on posix the execute permissions), so a copy of a
// program still runs; without a model it has what a new file has. Its attributes are the archive
// bit alone, as a new file's on Windows. Empty when the file exists or cannot be created.
OpenFilePtr CreateNewFile(const std::string& path, const OpenFile* model);

// Creates a file for writing that has no name yet, in the folder that `destination` names, for
// NameNewFile to give it that name once it is complete: a process that dies before leaves nothing
// behind. Otherwise as CreateNewFile. Empty when an entry of that name exists in any letter case,
// when what a write to it that died left under its first in-progress name (system/
// in_progress_name.h) is there, and where the system makes no unnamed files (Windows, some file
// systems).
OpenFilePtr CreateUnnamedFile(const std::string& destination, const OpenFile* model);

// Gives a file that CreateUnnamedFile made the name it was made for. False when it cannot (the
// name was taken meanwhile).
bool NameNewFile(OpenFile& file);

// Moves up to `limit` bytes from the current position of `from` to that of `to`. The number of
// bytes moved, 0 at the end of `from`, -1 when reading or writing failed.
int64_t TransferBytes(OpenFile& from, OpenFile& to, int64_t limit);

// Opens the file for writing at its end, creating it when it does not exist (its folder must);
// others may read and write it meanwhile. Each WriteBytes goes to the end of the file as it is
// then, so a record of lines written one by one holds every line written before a crash. Empty
// when it cannot be opened or created (a folder, a missing folder, no permission).
OpenFilePtr OpenForAppending(const std::string& path);

// The line end of text files that this system's programs write: CR LF on Windows, LF elsewhere.
extern const char kTextLineEnd[];

// Writes all `size` bytes at the current position of `to`. False when it could not.
bool WriteBytes(OpenFile& to, const char* data, size_t size);

// Renames the file `from` to `to`, replacing a file of that name in one step, so that `to` is
// either the old file or the new one. False, with both left as they were, when it cannot.
bool MoveFileOver(const std::string& from, const std::string& to);

// The first entry of the file's version-resource translation table ("\VarFileInfo\Translation"
// as GetFileVersionInfoA and VerQueryValueA give it): the language in the low 16 bits, the code
// page in the high 16 bits. False when the file has no version resource or the table holds less
// than one entry.
bool FirstVersionTranslation(const std::string& path, uint32_t& translation);

// The text of "\StringFileInfo\<table>\<name>" in the file's version resource, up to its
// terminating zero, in UTF-8. False when there is no such string or it reports a
// length below 2 (nothing but its terminating zero).
bool VersionStringValue(const std::string& path, const std::string& table, const std::string& name,
                        std::string& text);

}  // namespace platform
