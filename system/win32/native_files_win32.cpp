// The native file calls over the Windows API.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <vector>

#include "system/platform/fault_seam.h"
#include "system/platform/file_access.h"
#include "system/win32/system_library.h"
#include "system/win32/wide_text.h"

namespace platform {

// Owns the handle. The buffer serves TransferBytes when this file is the source, and stays
// allocated between calls.
struct OpenFile {
  HANDLE handle = INVALID_HANDLE_VALUE;
  std::vector<char> buffer;
};

void OpenFileCloser::operator()(OpenFile* file) const {
  CloseHandle(file->handle);
  delete file;
}

namespace {

// Takes over the handle and turns INVALID_HANDLE_VALUE into null, so callers test only the pointer
// and the closer never meets an invalid handle.
OpenFilePtr Wrap(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  OpenFilePtr file(new OpenFile);
  file->handle = handle;
  return file;
}

// The version API of version.dll, which is not a known DLL: loaded from the system folder on first
// use, never imported, so that a version.dll beside the executable is never the one that loads.
struct VersionApi {
  decltype(&GetFileVersionInfoSizeW) infoSize = nullptr;
  decltype(&GetFileVersionInfoW) info = nullptr;
  decltype(&VerQueryValueW) queryValue = nullptr;
};

const VersionApi& Version() {
  // Runs once, on first use. A failed load is kept as well and not tried again in this process.
  static const VersionApi api = [] {
    const HMODULE library = LoadSystemLibrary(L"version.dll");
    VersionApi found;
    found.infoSize =
        SystemRoutine<decltype(&GetFileVersionInfoSizeW)>(library, "GetFileVersionInfoSizeW");
    found.info = SystemRoutine<decltype(&GetFileVersionInfoW)>(library, "GetFileVersionInfoW");
    found.queryValue = SystemRoutine<decltype(&VerQueryValueW)>(library, "VerQueryValueW");
    return found;
  }();
  return api;
}

// The file's version-information block as GetFileVersionInfoW fills it. False, too, when the
// version API could not be loaded.
bool ReadVersionBlock(const std::string& path, std::vector<char>& block) {
  const VersionApi& api = Version();
  // All three routines are checked, though only two are used here: the callers use queryValue
  // without a check of their own once this function has succeeded.
  if (!api.infoSize || !api.info || !api.queryValue) return false;
  DWORD ignored = 0;
  const WideText widePath = Wide(path);
  const DWORD size = api.infoSize(widePath.c_str(), &ignored);
  if (size == 0) return false;
  block.resize(size);
  return api.info(widePath.c_str(), 0, size, block.data()) != 0;
}

}  // namespace

bool FileAttributesOf(const std::string& path, uint32_t& attributes) {
  const DWORD found = GetFileAttributesW(Wide(path).c_str());
  if (found == INVALID_FILE_ATTRIBUTES) return false;
  attributes = found;
  return true;
}

bool ApplyFileAttributes(const std::string& path, uint32_t attributes) {
  return SetFileAttributesW(Wide(path).c_str(), attributes) != 0;
}

bool RemovalStaysOnMachine(const std::string&) { return true; }

bool NamesDevice(const std::string& path) {
  // Asking for no access lets the open succeed where reading would be refused, and
  // FILE_FLAG_BACKUP_SEMANTICS lets folders open too, which are then found to be no device.
  HANDLE handle =
      CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool device = GetFileType(handle) == FILE_TYPE_CHAR;
  CloseHandle(handle);
  return device;
}

bool FileLength(const std::string& path, uint64_t& length) {
  // Share mode 0 makes the open fail while another handle has the file open for reading, writing
  // or deleting; the result is then false and the length untouched.
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size;
  const bool ok = GetFileSizeEx(file, &size) != 0;
  CloseHandle(file);
  if (ok) length = static_cast<uint64_t>(size.QuadPart);
  return ok;
}

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries) {
  entries.clear();
  // The empty path names no folder; "*.*" alone would search the current one.
  if (folder.empty()) return false;
  std::string pattern = folder;
  if (pattern.back() != '\\' && pattern.back() != '/') pattern += '\\';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Wide(pattern + "*.*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  // FindFirstFileW has already delivered the first entry, so the body runs before the next one is
  // fetched.
  do {
    const std::string name = Utf8(found.cFileName);
    if (name == "." || name == "..") continue;
    FolderEntry entry;
    entry.name = name;
    entry.isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // A link to a folder has isFolder set as well, so code that walks down a tree has to look at
    // this field before it descends. Junctions count, as they are reparse points too.
    entry.isFolderLink = entry.isFolder && (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
    entries.push_back(entry);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return true;
}

OpenFilePtr OpenForReading(const std::string& path) {
  return Wrap(CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

// Asks the handle and not the path, so the answer is about the opened file even if its name has
// since passed to another.
bool OpenFileAttributes(const OpenFile& file, uint32_t& attributes) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(file.handle, &information)) return false;
  attributes = information.dwFileAttributes;
  return true;
}

bool OpenFileLength(const OpenFile& file, uint64_t& length) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.handle, &size)) return false;
  length = static_cast<uint64_t>(size.QuadPart);
  return true;
}

// Fills the whole buffer or fails: reaching the end of the file early gives false, with the buffer
// partly overwritten. On these synchronous handles the read also moves the file position, from
// which TransferBytes reads on.
bool ReadAt(const OpenFile& file, uint64_t offset, void* buffer, size_t size) {
  char* into = static_cast<char*>(buffer);
  for (size_t done = 0; done < size;) {
    // The offset rides in the OVERLAPPED record, 64 bits wide in a 32-bit process too.
    OVERLAPPED at = {};
    const uint64_t position = offset + done;
    // An offset of 5 GiB, 0x140000000, is split into Offset 0x40000000 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    // ReadFile takes a 32-bit count, so larger requests go in pieces of at most 1 GiB.
    const DWORD wanted = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(file.handle, into + done, wanted, &got, &at) || got == 0) return false;
    done += got;
  }
  return true;
}

// CREATE_NEW fails when the name is taken, so an existing file is never overwritten. The fault
// check comes first, so that a chosen fault leaves no file behind.
OpenFilePtr CreateNewFile(const std::string& path, const OpenFile*) {
  if (FaultChosen(FaultPoint::FileWrite, path)) return nullptr;
  return Wrap(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
}

// With FILE_APPEND_DATA as the only write right, each write lands at the current end of the file,
// also when another process has added to it meanwhile. A missing file is created.
OpenFilePtr OpenForAppending(const std::string& path) {
  return Wrap(CreateFileW(Wide(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

const char kTextLineEnd[] = "\r\n";

OpenFilePtr CreateUnnamedFile(const std::string&, const OpenFile*) { return nullptr; }

bool NameNewFile(OpenFile&) { return false; }

// Copies one piece from the current position and returns its size, 0 at the end of the file, or -1
// when reading or writing fails. With a limit of 65536 and 100 bytes left, it returns 100 and on
// the next call 0.
int64_t TransferBytes(OpenFile& from, OpenFile& to, int64_t limit) {
  from.buffer.resize(static_cast<size_t>(limit));
  DWORD got = 0;
  if (!ReadFile(from.handle, from.buffer.data(), static_cast<DWORD>(limit), &got, nullptr))
    return -1;
  return WriteBytes(to, from.buffer.data(), got) ? got : -1;
}

bool WriteBytes(OpenFile& to, const char* data, size_t size) {
  for (size_t written = 0; written < size;) {
    DWORD put = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<size_t>(size - written, 1u << 30));
    // A write that succeeds with no bytes counts as a failure, since the loop would otherwise
    // never end.
    if (!WriteFile(to.handle, data + written, wanted, &put, nullptr) || put == 0) return false;
    written += put;
  }
  return true;
}

// Replaces an existing file, but without MOVEFILE_COPY_ALLOWED a move to another volume fails.
bool MoveFileOver(const std::string& from, const std::string& to) {
  return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool FirstVersionTranslation(const std::string& path, uint32_t& translation) {
  std::vector<char> block;
  void* value = nullptr;
  UINT length = 0;
  if (!ReadVersionBlock(path, block) ||
      !Version().queryValue(block.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
      length < 4)
    return false;
  // The value points into the block, so it is copied out before the block goes. The low word is
  // the language and the high word the code page: 0x04B00409 becomes the table name "040904B0" in
  // ReadVersionString.
  std::memcpy(&translation, value, 4);
  return true;
}

bool VersionStringValue(const std::string& path, const std::string& table, const std::string& name,
                        std::string& text) {
  std::vector<char> block;
  void* value = nullptr;
  UINT length = 0;
  const WideText subBlock = Wide("\\StringFileInfo\\" + table + "\\" + name);
  // The wide query counts characters, its zero included.
  if (!ReadVersionBlock(path, block) ||
      !Version().queryValue(block.data(), subBlock.c_str(), &value, &length) || length < 2)
    return false;
  const wchar_t* chars = static_cast<const wchar_t*>(value);
  // The length is only an upper bound, and the text ends at the first zero: "1.0" is reported as 4
  // characters and gives 3.
  text = Utf8(chars, wcsnlen(chars, length));
  return true;
}

}  // namespace platform
