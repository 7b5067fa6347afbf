// The registry boundary over our own store: a key handle is the store's key id, and the unit of
// work runs from opening the key to closing it.
#include <cerrno>

#include "system/platform/fault_seam.h"
#include "system/platform/registry_keys.h"
#include "system/posix/registry_store.h"

namespace platform {

namespace {

constexpr uint32_t kHklm = 0x80000002u;
const char kMachineClasses[] = "SOFTWARE\\Classes";
constexpr uint32_t kRegMultiString = 7;

bool IsTextType(uint32_t type) {
  return type == kRegString || type == kRegExpandString || type == kRegMultiString;
}

// Says why in errno, where the engine reads it, as the Windows registry answers. Always false.
bool Refused(int error) {
  errno = error;
  return false;
}

}  // namespace

std::string RegistryUnusableReason() { return RegistryStore::UnusableReason(); }

bool OpenRegistryKey(uint32_t root, const std::string& subKey, bool create, RegistryKey& key) {
  RegistryStore* store = RegistryStore::Current();
  std::string path = subKey;
  // HKEY_CLASSES_ROOT shows the machine's classes, as on Windows for the keys made through it.
  if (root == kFirstRootKey) {
    root = kHklm;
    path = path.empty() ? kMachineClasses : std::string(kMachineClasses) + "\\" + path;
  }
  int64_t id = RegistryStore::RootKey(root);
  if (!store || id == 0) return Refused(EINVAL);
  // The store could not start a unit of work: another process holds it, or it cannot be written.
  if (!store->Begin(create)) return Refused(EBUSY);
  size_t start = 0;
  while (id != 0 && start < path.size()) {
    size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) id = store->ChildKey(id, path.substr(start, end - start), create);
    start = end + 1;
  }
  if (id == 0) {
    store->End();
    return Refused(create ? EACCES : ENOENT);
  }
  key = static_cast<RegistryKey>(id);
  return true;
}

void CloseRegistryKey(RegistryKey) {
  if (RegistryStore* store = RegistryStore::Current()) store->End();
}

bool SetRegistryValue(RegistryKey key, const std::string& name, RegistryBytes data) {
  if (FaultChosen(FaultPoint::RegistryWrite, name)) return false;
  RegistryStore* store = RegistryStore::Current();
  const bool unterminated =
      IsTextType(data.type) && !data.bytes.empty() && data.bytes.back() != '\0';
  // Only a text without its end gets a copy: a long value is stored as it is passed.
  const auto stored = [&](std::string_view bytes) {
    return store && store->InUnit() &&
           store->SetValue(static_cast<int64_t>(key), name, data.type, bytes);
  };
  return (unterminated ? stored(std::string(data.bytes) + '\0') : stored(data.bytes)) ||
         Refused(EACCES);
}

bool QueryRegistryValue(RegistryKey key, const std::string& name, RegistryData& data) {
  RegistryStore* store = RegistryStore::Current();
  return store && store->InUnit() &&
         store->GetValue(static_cast<int64_t>(key), name, data.type, data.bytes);
}

bool RemoveRegistryValue(RegistryKey key, const std::string& name) {
  RegistryStore* store = RegistryStore::Current();
  return store && store->InUnit() && store->DeleteValue(static_cast<int64_t>(key), name);
}

bool RegistrySubkeyNames(RegistryKey key, std::vector<std::string>& names) {
  RegistryStore* store = RegistryStore::Current();
  return store && store->InUnit() && store->ChildNames(static_cast<int64_t>(key), names);
}

bool RemoveRegistryTree(RegistryKey key, const std::string& name) {
  RegistryStore* store = RegistryStore::Current();
  if (!store || !store->InUnit()) return false;
  int64_t child = store->ChildKey(static_cast<int64_t>(key), name, false);
  return child != 0 && store->DeleteTree(child);
}

}  // namespace platform
