#pragma once
// Typed access to the registry through paths of the form ROOT\sub\key, where ROOT is one of HKCR,
// HKCU, HKLM, HKUS, HKPD, HKCC, HKDD (any letter case) or a root handle written as a number.
// No operation throws: a failed write says why in its Outcome, a failed delete simply does not
// happen, a failed read gives the caller's default.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "system/platform/registry_keys.h"
#include "system/platform/system_error.h"
#include "system/value_kind.h"

// Splits `path` at its first "\" into the root handle and the sub-key path after it (possibly
// empty: the root itself). False when there is no "\" or the root text is neither an
// abbreviation nor a 32-bit number.
bool SplitRegistryPath(const std::string& path, uint32_t& root, std::string& subKey);

// Stores `value` under `valueName` ("" the key's default value) as a REG_DWORD (vkInteger) or a
// REG_SZ (vkString), creating every missing key along the path. Done when the value is stored.
Outcome WriteRegistryValue(const std::string& path, const std::string& valueName,
                           const Variant& value, ValueKind kind);

// One value to store: its name and the value as WriteRegistryValue takes it.
struct NamedValue {
  std::string Name;
  Variant Value;
  ValueKind Kind;
};

// Stores `values` under the key at `path` in their order, each as WriteRegistryValue stores it,
// through one opening of the key. Where the backend makes that one unit of work (posix), a process
// killed on the way leaves all of them or none; elsewhere those before the kill. The outcome of
// each value, in order.
std::vector<Outcome> WriteRegistryValues(const std::string& path,
                                         const std::vector<NamedValue>& values);

// The value read: a REG_DWORD for vkInteger, a REG_SZ or REG_EXPAND_SZ (unexpanded, up to its
// first zero) for vkString. `fallback` unchanged when the key or value is missing, of another
// type, or the key cannot be opened with full access. Never creates a key.
Variant ReadRegistryValue(const std::string& path, const std::string& valueName,
                          const Variant& fallback, ValueKind kind);

// What to do with a number kept in the registry, decided from the number it holds now.
struct NumberChange {
  enum class Kind { Keep, Store, Delete };
  Kind kind = Kind::Keep;
  int32_t value = 0;  // what Store stores

  static NumberChange Keep() { return {}; }
  static NumberChange Store(int32_t number) { return {Kind::Store, number}; }
  static NumberChange Delete() { return {Kind::Delete, 0}; }
};

// Reads the REG_DWORD `valueName` (0 when it is missing or of another type) and makes the change
// that `decide` asks for, in one unit of the registry: no other process changes the value between
// the read and the write, so two installations that count one shared file at once count twice.
// Missing keys along the path are created. Done when the change was made, or none was asked for.
Outcome ChangeRegistryNumber(const std::string& path, const std::string& valueName,
                             const std::function<NumberChange(int32_t)>& decide);

// The names of the keys one level below the key at `path`; none when it is missing or cannot be
// listed. Never creates a key.
std::vector<std::string> RegistrySubkeys(const std::string& path);

// With a value name, deletes that value; with an empty value name, deletes the key with all its
// sub-keys and values. A missing key or value is left missing, and no key is created on the way.
// A root key itself is never deleted. Done when the entry is gone, also when it was never there;
// InvalidName for a path that names no key of a root (no root, an unknown root, the root itself
// as the key to delete), else the system's answer.
Outcome DeleteRegistryEntry(const std::string& path, const std::string& valueName);

// The one registry accessor of the process: every registry operation opens its key through it
// and closes it again before returning, so no key stays open between operations.
class RegistryAccessor {
 public:
  ~RegistryAccessor() { CloseKey(); }
  bool OpenKey(uint32_t root, const std::string& subKey, bool create);
  void CloseKey();
  platform::RegistryKey CurrentKey() const { return key_; }

 private:
  bool open_ = false;
  platform::RegistryKey key_ = 0;
};

RegistryAccessor& SharedRegistry();
