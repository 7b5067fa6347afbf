#pragma once
// The registry as every backend must give it: keys under the predefined roots, values as a type
// number and their bytes, text (names and REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ data) in UTF-8. win32 answers through the Windows registry;
// posix through our own store. None of these throws.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The type numbers the engine names; every other type passes through as bytes.
constexpr uint32_t kRegString = 1;        // text and its terminating zero
constexpr uint32_t kRegExpandString = 2;  // the same, with unexpanded %references%
constexpr uint32_t kRegBinary = 3;
constexpr uint32_t kRegDword = 4;         // four bytes, little-endian

// The handle values of the predefined roots, HKEY_CLASSES_ROOT to HKEY_DYN_DATA.
constexpr uint32_t kFirstRootKey = 0x80000000u;
constexpr uint32_t kLastRootKey = 0x80000006u;

struct RegistryData {
  uint32_t type = 0;
  std::string bytes;
};

// A value's type and bytes as handed over to be stored: a view of them, so that a value of many
// megabytes is stored from where it lies.
struct RegistryBytes {
  uint32_t type = 0;
  std::string_view bytes;
};

// An open key, valid until CloseRegistryKey.
using RegistryKey = uint64_t;

// Opens `subKey` (names separated by single "\", no leading or trailing "\"; empty for the root
// itself) under the predefined root `root` with full access rights. `create` makes the key and
// every missing key above it. False, with nothing open, for any other root, for a missing key
// without `create`, and when access is refused. One key is open at a time: close it before
// opening the next. Everything done through a key opened with `create` until it is closed is one
// unit: no other process writes the registry through such a unit meanwhile, so a value read and
// written back in one unit loses no other writer's change.
bool OpenRegistryKey(uint32_t root, const std::string& subKey, bool create, RegistryKey& key);
void CloseRegistryKey(RegistryKey key);

// Why the registry cannot be read and written now, in words for a person that name the cause;
// empty when it can. A registry that another program holds is waited for a while first, and the
// wait is said on standard error.
std::string RegistryUnusableReason();

// Creates or replaces the value `name` ("" is the key's default value), whatever its old type.
// Text (REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ) that does not end with a zero is stored with one, so
// it reads back with it.
bool SetRegistryValue(RegistryKey key, const std::string& name, RegistryBytes data);
// The value's type and bytes. False when there is no such value.
bool QueryRegistryValue(RegistryKey key, const std::string& name, RegistryData& data);
// Deletes the value `name`. False when there was none.
bool RemoveRegistryValue(RegistryKey key, const std::string& name);
// The names of the keys one level below `key`, in the order the system lists them. False when
// they cannot be listed.
bool RegistrySubkeyNames(RegistryKey key, std::vector<std::string>& names);
// Deletes the sub-key `name` (one level below `key`) with all its sub-keys and values. False when
// there was none or it could not all be deleted.
bool RemoveRegistryTree(RegistryKey key, const std::string& name);

}  // namespace platform
