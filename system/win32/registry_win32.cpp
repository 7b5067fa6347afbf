// The registry boundary over the Windows registry.
#include <windows.h>

#include "system/platform/fault_seam.h"
#include "system/platform/registry_keys.h"
#include "system/platform/system_error.h"
#include "system/win32/wide_text.h"

namespace platform {

namespace {

// A predefined root's handle: its 32-bit value sign-extended, as the HKEY_ constants are.
HKEY RootHandle(uint32_t root) {
  return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
}

HKEY HandleOf(RegistryKey key) { return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(key)); }

// The UTF-8 bytes of a text value that the wide query gave in UTF-16; an odd last byte (a value
// stored with a length no wide writer gives) is dropped.
std::string TextOfValue(const std::string& utf16Bytes) {
  std::u16string units(utf16Bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(utf16Bytes[2 * i]) |
                                     static_cast<unsigned char>(utf16Bytes[2 * i + 1]) << 8);
  return Utf8FromUtf16(units);
}

// Whether values of the type hold text, which the wide functions take and give in UTF-16.
bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// Deletes `name` below `parent` after everything below it; RegDeleteKeyW removes only keys
// without sub-keys.
bool DeleteTree(HKEY parent, const wchar_t* name) {
  HKEY key;
  if (RegOpenKeyExW(parent, name, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return false;
  bool ok = true;
  wchar_t child[256];
  DWORD index = 0;
  while (true) {
    DWORD length = 256;
    if (RegEnumKeyExW(key, index, child, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    // A child that cannot go is stepped over, so the loop still ends.
    if (!DeleteTree(key, child)) {
      ok = false;
      ++index;
    }
  }
  RegCloseKey(key);
  return RegDeleteKeyW(parent, name) == ERROR_SUCCESS && ok;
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
      RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0,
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
    writeUnit = CreateMutexW(nullptr, FALSE, L"Global\\Orvanta.RegistryWrites");
    if (writeUnit) WaitForSingleObject(writeUnit, INFINITE);
  }
  HKEY opened;
  const WideText name = Wide(subKey);
  LONG result = create ? RegCreateKeyExW(RootHandle(root), name.c_str(), 0, nullptr,
                                         REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                                         &opened, nullptr)
                       : RegOpenKeyExW(RootHandle(root), name.c_str(), 0, KEY_ALL_ACCESS,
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

bool SetRegistryValue(RegistryKey key, const std::string& name, RegistryBytes data) {
  if (FaultChosen(FaultPoint::RegistryWrite, name)) return false;
  // Text goes in as its characters in UTF-16, converted from where it lies, its zeros (the one
  // at its end, and those between the strings of a REG_MULTI_SZ) kept where they are; an empty
  // text stays without one.
  std::string_view bytes = data.bytes;
  std::u16string units;
  if (IsText(data.type)) {
    units = Utf16FromUtf8(bytes);
    if (!units.empty() && units.back() != u'\0') units.push_back(u'\0');
    bytes = std::string_view(reinterpret_cast<const char*>(units.data()),
                             units.size() * sizeof(char16_t));
  }
  const LONG result =
      RegSetValueExW(HandleOf(key), Wide(name).c_str(), 0, data.type,
                     reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
  return result == ERROR_SUCCESS || Refused(result);
}

bool QueryRegistryValue(RegistryKey key, const std::string& name, RegistryData& data) {
  const WideText wideName = Wide(name);
  DWORD type = 0, size = 0;
  LONG result = RegQueryValueExW(HandleOf(key), wideName.c_str(), nullptr, &type, nullptr, &size);
  // The value may grow between asking for its size and reading it; a few tries, each with room
  // for at least twice as much, settle that without looping on a size that never fits.
  for (int attempt = 0; attempt < 8 && (result == ERROR_SUCCESS || result == ERROR_MORE_DATA);
       ++attempt) {
    DWORD capacity = size;
    data.bytes.assign(capacity, '\0');
    result = RegQueryValueExW(HandleOf(key), wideName.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(&data.bytes[0]), &size);
    if (result == ERROR_SUCCESS) {
      data.bytes.resize(size);
      data.type = type;
      if (IsText(type)) data.bytes = TextOfValue(data.bytes);
      return true;
    }
    if (size < 2 * capacity) size = 2 * capacity + 16;
  }
  return false;
}

bool RemoveRegistryValue(RegistryKey key, const std::string& name) {
  return RegDeleteValueW(HandleOf(key), Wide(name).c_str()) == ERROR_SUCCESS;
}

bool RegistrySubkeyNames(RegistryKey key, std::vector<std::string>& names) {
  names.clear();
  wchar_t name[256];  // the longest key name Windows allows, and its zero
  for (DWORD index = 0;; ++index) {
    DWORD length = 256;
    const LONG result =
        RegEnumKeyExW(HandleOf(key), index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) return true;
    if (result != ERROR_SUCCESS) return false;
    names.push_back(Utf8(name, length));
  }
}

bool RemoveRegistryTree(RegistryKey key, const std::string& name) {
  // An empty name would open the key itself and empty it.
  return !name.empty() && DeleteTree(HandleOf(key), Wide(name).c_str());
}

}  // namespace platform
