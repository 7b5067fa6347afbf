// The platform routines over the Windows API.
#include <windows.h>

#include <vector>

#include "system/platform/fault_seam.h"
#include "system/platform/files.h"
#include "system/win32/wide_text.h"

namespace platform {

bool ReadFileContents(const std::string& path, std::string& contents) {
  contents.clear();
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  char buffer[65536];
  while (true) {
    DWORD got = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) ok = false;
    if (!ok || got == 0) break;
    contents.append(buffer, got);
  }
  CloseHandle(file);
  if (!ok) contents.clear();
  return ok;
}

bool WriteFileContents(const std::string& path, const std::string& contents) {
  if (FaultChosen(FaultPoint::FileWrite, path)) return false;
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  size_t written = 0;
  while (written < contents.size()) {
    DWORD put = 0;
    if (!WriteFile(file, contents.data() + written, static_cast<DWORD>(contents.size() - written),
                   &put, nullptr) ||
        put == 0)
      break;
    written += put;
  }
  bool closed = CloseHandle(file) != 0;
  return closed && written == contents.size();
}

// The file's identity (volume and file index) is part of the stamp: a file replaced by another
// of the same size, written within the same clock tick, shows no other change, since Windows
// hands the new file the old one's creation time (file name tunnelling).
std::string FileStamp(const std::string& path) {
  // Opened for no access at all, which no other opener's sharing mode refuses; a folder does not
  // open this way.
  HANDLE file =
      CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "";
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return "";
  auto number = [](DWORD high, DWORD low) {
    return std::to_string((static_cast<unsigned long long>(high) << 32) | low);
  };
  return number(0, info.dwVolumeSerialNumber) + ":" +
         number(info.nFileIndexHigh, info.nFileIndexLow) + ":" +
         number(info.nFileSizeHigh, info.nFileSizeLow) + ":" +
         number(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime) + ":" +
         number(info.ftCreationTime.dwHighDateTime, info.ftCreationTime.dwLowDateTime);
}

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolder(const std::string& path) {
  return CreateDirectoryW(Wide(path).c_str(), nullptr) != 0;
}

bool CreatePrivateFolder(const std::string& path) {
  // A protected access list of one entry, the user this process runs as: nothing is inherited from
  // the folder above, and the entry is inherited by everything made inside.
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  std::vector<char> user(256);
  DWORD needed = 0;
  bool known = GetTokenInformation(token, TokenUser, user.data(), user.size(), &needed) != 0;
  if (!known && needed > user.size()) {
    user.resize(needed);
    known = GetTokenInformation(token, TokenUser, user.data(), user.size(), &needed) != 0;
  }
  CloseHandle(token);
  if (!known) return false;
  PSID sid = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
  const DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(sid);
  std::vector<char> aclBytes(aclSize);
  ACL* acl = reinterpret_cast<ACL*>(aclBytes.data());
  SECURITY_DESCRIPTOR descriptor;
  if (!InitializeAcl(acl, aclSize, ACL_REVISION) ||
      !AddAccessAllowedAceEx(acl, ACL_REVISION, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE,
                             FILE_ALL_ACCESS, sid) ||
      !InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
      !SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) ||
      !SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
    return false;
  SECURITY_ATTRIBUTES attributes = {sizeof attributes, &descriptor, FALSE};
  return CreateDirectoryW(Wide(path).c_str(), &attributes) != 0;
}

bool RemoveFile(const std::string& path) { return DeleteFileW(Wide(path).c_str()) != 0; }

bool RemoveEmptyFolder(const std::string& path) {
  return RemoveDirectoryW(Wide(path).c_str()) != 0;
}

bool DeleteAtRestart(const std::string& path) {
  return MoveFileExW(Wide(path).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != 0;
}

std::string ExecutablePath() {
  // Room for the longest path the system gives a module, beyond MAX_PATH characters.
  std::vector<wchar_t> buffer(32768);
  const DWORD length =
      GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  return length == 0 || length >= buffer.size() ? std::string() : Utf8(buffer.data(), length);
}

std::string TemporaryFolder() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
  return length == 0 || length > MAX_PATH ? std::string() : Utf8(buffer, length);
}

std::string ReadProfileString(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& fallback) {
  wchar_t buffer[1024];
  const DWORD length =
      GetPrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(fallback).c_str(),
                               buffer, 1024, Wide(file).c_str());
  return Utf8(buffer, length);
}

bool SetProfileString(const std::string& file, const std::string& section,
                      const std::string& key, const std::string& value) {
  if (FaultChosen(FaultPoint::ProfileWrite, file)) return false;
  // The profile functions read the whole file, change it and write it back with nothing that keeps
  // another process out meanwhile; among our processes this mutex does.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Global\\Orvanta.ProfileWrites");
  if (mutex) WaitForSingleObject(mutex, INFINITE);
  const bool written =
      WritePrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(value).c_str(),
                                 Wide(file).c_str()) != 0;
  const DWORD error = GetLastError();
  if (mutex) {
    ReleaseMutex(mutex);
    CloseHandle(mutex);
  }
  SetLastError(error);
  return written;
}

}  // namespace platform
