#pragma once
// The one way the engine reaches the operating system. Every path here is a Windows path
// ("C:\Program Files\Demo\demo.exe", or relative to the current folder) and every text is UTF-8,
// whatever the machine's code page. Each routine says what every backend must give; none throws.
//
// win32 answers through the Windows API. posix answers the same through our own layer: a machine
// root folder stands for the drives, with Z: as the host's "/".
#include <cstdint>
#include <string>

struct TShellLink;

namespace platform {

// Reads the whole file. False, with `contents` emptied, when it cannot be opened or read.
bool ReadFileContents(const std::string& path, std::string& contents);

// Replaces or creates the file with `contents`. False when it could not be written in full.
bool WriteFileContents(const std::string& path, const std::string& contents);

// A text that changes whenever the file's contents may have changed: its identity, size and
// modification and change times, as finely as the file system keeps them. Empty when the file
// cannot be examined.
std::string FileStamp(const std::string& path);

// True when `path` names an existing file; false for a folder or nothing.
bool FileExists(const std::string& path);

// True when `path` names an existing folder.
bool DirectoryExists(const std::string& path);

// Creates one folder whose parent exists. False when it could not be created.
bool CreateFolder(const std::string& path);

// Creates one folder whose parent exists, that only the current user may open, list or change.
// False when it could not be created, also when it exists.
bool CreatePrivateFolder(const std::string& path);

// Deletes one file. False when it could not be deleted.
bool RemoveFile(const std::string& path);

// Removes one empty folder, or a link to a folder as a link, whatever its target holds. False
// when it could not be removed.
bool RemoveEmptyFolder(const std::string& path);

// Asks the system to delete the file, or the empty folder, when it next starts: for a file in use
// now, such as a running program on Windows (MoveFileExA with MOVEFILE_DELAY_UNTIL_REBOOT, which
// only an administrator may ask). False when the system took no such request; always on posix,
// where nothing is kept from deletion by being in use.
bool DeleteAtRestart(const std::string& path);

// The full path of the running executable.
std::string ExecutablePath();

// A folder for temporary files, with a trailing backslash.
std::string TemporaryFolder();

// What GetPrivateProfileStringA gives with a 1024-byte buffer: the value of the first `key` in the
// first `section` of the INI file (names without regard to A-Z case), blanks around it removed,
// one pair of matching surrounding quotes removed, at most 1023 characters. An absent key or
// section, or a missing file, gives `fallback` with its trailing spaces removed; a key with an
// empty value gives empty text. A file name without a folder means the Windows folder.
std::string ReadProfileString(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& fallback);

// What WritePrivateProfileStringA does: sets `key` in `section` of the INI file to `value` (names
// without regard to A-Z case; the first such key of the first such section is the one replaced),
// creating the file, the section or the key when missing and keeping every other line as it is.
// A file name without a folder means the Windows folder. False when nothing was written (for
// example a read-only file or a missing folder).
bool SetProfileString(const std::string& file, const std::string& section,
                      const std::string& key, const std::string& value);

// What the shell's link object (IShellLinkA saved through IPersistFile) writes: a link file at
// link.LinkFile in the shell link format, with link.ShowMode replaced by `showCommand`, a window
// state (SW_ value) to store, or 0 to leave the object's default. The folder must exist. False
// when no link file was written.
bool SaveShellLink(const TShellLink& link, uint32_t showCommand);

}  // namespace platform
