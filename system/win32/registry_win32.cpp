// The registry boundary over the Windows registry.
#include <windows.h>

#include "system/platform_registry.h"
#include "system/system_error.h"

namespace platform {

namespace {

// A predefined root's handle: its 32-bit value sign-extended, as the HKEY_ constants are.
HKEY RootHandle(uint32_t root) {
  return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
}

HKEY HandleOf(RegistryKey key) { return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(key)); }

// Deletes `name` below `parent` after everything below it; RegDeleteKeyA removes only keys
// without sub-keys.
bool DeleteTree(HKEY parent, const std::string& name) {
  HKEY key;
  if (RegOpenKeyExA(parent, name.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return false;
  bool ok = true;
  char child[256];
  DWORD index = 0;
  while (true) {
    DWORD length = sizeof child;
    if (RegEnumKeyExA(key, index, child, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    // A child that cannot go is stepped over, so the loop still ends.
    if (!DeleteTree(key, std::string(child, length))) {
      ok = false;
      ++index;
    }
  }
  RegCloseKey(key);
  return RegDeleteKeyA(parent, name.c_str()) == ERROR_SUCCESS && ok;
}

// The unit of the key open for writing: while it is open no other process of ours writes the
// registry, as the registry itself has no such units. None while no such key is open.
HANDLE writeUnit = nullptr;

void EndWriteUnit() {
  if (!writeUnit) return;
  ReleaseMutex(writeUnit);
  CloseHandle(writeUnit);
  writeUnit = nullptr;
}

// The registry functions return their error instead of setting the thread's last error; this
// passes it on there, where the engine reads why an operation failed. Always false.
bool Refused(LONG result) {
  SetLastError(static_cast<DWORD>(result));
  return false;
}

}  // namespace

// The system's registry is there whenever the system runs, but its machine part may be closed to
// the user (no administrator): an installation would then put its files in place and record
// nothing of them, so that part must take writes before anything is installed.
std::string RegistryUnusableReason() {
  HKEY key;
  const LONG result =
      RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0,
                    KEY_SET_VALUE | KEY_CREATE_SUB_KEY, &key);
  if (result == ERROR_SUCCESS) {
    RegCloseKey(key);
    return "";
  }
  Refused(result);
  return "the machine's part of the registry (HKEY_LOCAL_MACHINE) cannot be written (" +
         SystemErrorText(LastSystemError()) + ")";
}

bool OpenRegistryKey(uint32_t root, const std::string& subKey, bool create, RegistryKey& key) {
  if (root < kFirstRootKey || root > kLastRootKey) return false;
  if (create) {
    writeUnit = CreateMutexA(nullptr, FALSE, "Global\\Orvanta.RegistryWrites");
    if (writeUnit) WaitForSingleObject(writeUnit, INFINITE);
  }
  HKEY opened;
  LONG result = create ? RegCreateKeyExA(RootHandle(root), subKey.c_str(), 0, nullptr,
                                         REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                                         &opened, nullptr)
                       : RegOpenKeyExA(RootHandle(root), subKey.c_str(), 0, KEY_ALL_ACCESS,
                                       &opened);
  if (result != ERROR_SUCCESS) {
    EndWriteUnit();
    return Refused(result);
  }
  key = static_cast<RegistryKey>(reinterpret_cast<ULONG_PTR>(opened));
  return true;
}

void CloseRegistryKey(RegistryKey key) {
  RegCloseKey(HandleOf(key));
  EndWriteUnit();
}

bool SetRegistryValue(RegistryKey key, const std::string& name, const RegistryData& data) {
  const LONG result = RegSetValueExA(HandleOf(key), name.c_str(), 0, data.type,
                                     reinterpret_cast<const BYTE*>(data.bytes.data()),
                                     static_cast<DWORD>(data.bytes.size()));
  return result == ERROR_SUCCESS || Refused(result);
}

bool QueryRegistryValue(RegistryKey key, const std::string& name, RegistryData& data) {
  DWORD type = 0, size = 0;
  LONG result = RegQueryValueExA(HandleOf(key), name.c_str(), nullptr, &type, nullptr, &size);
  // The value may grow between asking for its size and reading it; a few tries, each with room
  // for at least twice as much, settle that without looping on a size that never fits.
  for (int attempt = 0; attempt < 8 && (result == ERROR_SUCCESS || result == ERROR_MORE_DATA);
       ++attempt) {
    DWORD capacity = size;
    data.bytes.assign(capacity, '\0');
    result = RegQueryValueExA(HandleOf(key), name.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(&data.bytes[0]), &size);
    if (result == ERROR_SUCCESS) {
      data.bytes.resize(size);
      data.type = type;
      return true;
    }
    if (size < 2 * capacity) size = 2 * capacity + 16;
  }
  return false;
}

bool RemoveRegistryValue(RegistryKey key, const std::string& name) {
  return RegDeleteValueA(HandleOf(key), name.c_str()) == ERROR_SUCCESS;
}

bool RegistrySubkeyNames(RegistryKey key, std::vector<std::string>& names) {
  names.clear();
  char name[256];  // the longest key name Windows allows, and its zero
  for (DWORD index = 0;; ++index) {
    DWORD length = sizeof name;
    const LONG result =
        RegEnumKeyExA(HandleOf(key), index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) return true;
    if (result != ERROR_SUCCESS) return false;
    names.emplace_back(name, length);
  }
}

bool RemoveRegistryTree(RegistryKey key, const std::string& name) {
  // An empty name would open the key itself and empty it.
  return !name.empty() && DeleteTree(HandleOf(key), name);
}

}  // namespace platform
