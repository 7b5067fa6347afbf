#include "system/registry.h"

#include <vector>

#include "base/little_endian.h"
#include "base/text.h"

namespace {

struct RootName {
  const char* text;
  uint32_t handle;
};

const RootName kRootNames[] = {
    {"HKCR", 0x80000000u}, {"HKCU", 0x80000001u}, {"HKLM", 0x80000002u}, {"HKUS", 0x80000003u},
    {"HKPD", 0x80000004u}, {"HKCC", 0x80000005u}, {"HKDD", 0x80000006u},
};

// The sub-key's names without empty ones, so "Software\\Vendor\" means Software\Vendor and a
// run of backslashes never names the root by accident.
std::vector<std::string> KeyNames(const std::string& subKey) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= subKey.size()) {
    size_t end = subKey.find('\\', start);
    if (end == std::string::npos) end = subKey.size();
    if (end > start) names.push_back(subKey.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::string JoinKeyNames(const std::vector<std::string>& names, size_t count) {
  std::string joined;
  for (size_t i = 0; i < count; ++i) joined += (i ? "\\" : "") + names[i];
  return joined;
}

// Steps 1 to 4 of every registry operation on the shared accessor; the frame closes the key
// again when the operation ends, whatever happened in between.
class KeyFrame {
 public:
  KeyFrame(const std::string& path, bool create, bool parentOnly = false) {
    uint32_t root;
    std::string subKey;
    SharedRegistry().CloseKey();
    why_ = Failed(SystemError::InvalidName);
    if (!SplitRegistryPath(path, root, subKey)) return;
    std::vector<std::string> names = KeyNames(subKey);
    if (parentOnly) {
      if (names.empty()) return;
      leaf_ = names.back();
      names.pop_back();
    }
    if (root < platform::kFirstRootKey || root > platform::kLastRootKey) return;
    open_ = SharedRegistry().OpenKey(root, JoinKeyNames(names, names.size()), create);
    why_ = open_ ? Done() : FailedNow();
  }
  ~KeyFrame() { SharedRegistry().CloseKey(); }
  KeyFrame(const KeyFrame&) = delete;
  KeyFrame& operator=(const KeyFrame&) = delete;

  bool IsOpen() const { return open_; }
  // Why the key did not open: a path that names no key of a root, or the system's answer.
  Outcome Why() const { return why_; }
  platform::RegistryKey Key() const { return SharedRegistry().CurrentKey(); }
  // With parentOnly: the last name of the path, whose parent is open.
  const std::string& Leaf() const { return leaf_; }

 private:
  bool open_ = false;
  Outcome why_;
  std::string leaf_;
};

}  // namespace

bool SplitRegistryPath(const std::string& path, uint32_t& root, std::string& subKey) {
  size_t slash = path.find('\\');
  if (slash == std::string::npos) return false;
  std::string rootText = path.substr(0, slash);
  bool named = false;
  for (const RootName& name : kRootNames) {
    if (EqualsIgnoreCase(rootText, name.text)) {
      root = name.handle;
      named = true;
      break;
    }
  }
  if (!named) {
    int32_t number;
    if (!TextToInt(rootText, number)) return false;
    root = static_cast<uint32_t>(number);
  }
  subKey = path.substr(slash + 1);
  return true;
}

bool RegistryAccessor::OpenKey(uint32_t root, const std::string& subKey, bool create) {
  CloseKey();
  // Only the predefined roots: a number naming any other handle must never reach a key that
  // happens to be open under that value.
  if (root < platform::kFirstRootKey || root > platform::kLastRootKey) return false;
  open_ = platform::OpenRegistryKey(root, subKey, create, key_);
  return open_;
}

void RegistryAccessor::CloseKey() {
  if (open_) platform::CloseRegistryKey(key_);
  open_ = false;
  key_ = 0;
}

RegistryAccessor& SharedRegistry() {
  static RegistryAccessor accessor;
  return accessor;
}

namespace {

// A DWORD's four bytes, little-endian.
std::string DwordBytes(int32_t number) {
  const uint32_t bits = static_cast<uint32_t>(number);
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  return bytes;
}

// What the registry stores for `value`: a text's bytes with the zero that ends them, lent where
// they lie (a text of many megabytes is not copied on its way), or bytes made in `made`. False
// for a number that is none.
bool StoredForm(const Variant& value, ValueKind kind, std::string& made,
                platform::RegistryBytes& stored) {
  if (kind == vkInteger) {
    int32_t number;
    if (!VariantToInt(value, number)) return false;
    made = DwordBytes(number);
    stored = {platform::kRegDword, made};
    return true;
  }
  const std::string* text = std::get_if<std::string>(&value);
  if (!text) made = VariantToText(value);
  const std::string& written = text ? *text : made;
  // A string's bytes are always followed by a zero, so the view can take it in.
  stored = {platform::kRegString, std::string_view(written.data(), written.size() + 1)};
  return true;
}

Outcome StoreValue(const KeyFrame& frame, const std::string& valueName, const Variant& value,
                   ValueKind kind) {
  std::string made;
  platform::RegistryBytes stored;
  if (!StoredForm(value, kind, made, stored)) return Failed(SystemError::InvalidName);
  return platform::SetRegistryValue(frame.Key(), valueName, stored) ? Done() : FailedNow();
}

}  // namespace

Outcome WriteRegistryValue(const std::string& path, const std::string& valueName,
                           const Variant& value, ValueKind kind) {
  std::string made;
  platform::RegistryBytes stored;
  if (!StoredForm(value, kind, made, stored)) return Failed(SystemError::InvalidName);
  KeyFrame frame(path, true);
  if (!frame.IsOpen()) return frame.Why();
  return platform::SetRegistryValue(frame.Key(), valueName, stored) ? Done() : FailedNow();
}

std::vector<Outcome> WriteRegistryValues(const std::string& path,
                                         const std::vector<NamedValue>& values) {
  KeyFrame frame(path, true);
  std::vector<Outcome> outcomes;
  for (const NamedValue& value : values)
    outcomes.push_back(frame.IsOpen() ? StoreValue(frame, value.Name, value.Value, value.Kind)
                                      : frame.Why());
  return outcomes;
}

std::vector<std::string> RegistrySubkeys(const std::string& path) {
  std::vector<std::string> names;
  KeyFrame frame(path, false);
  if (!frame.IsOpen() || !platform::RegistrySubkeyNames(frame.Key(), names)) names.clear();
  return names;
}

Variant ReadRegistryValue(const std::string& path, const std::string& valueName,
                          const Variant& fallback, ValueKind kind) {
  platform::RegistryData data;
  {
    KeyFrame frame(path, false);
    if (!frame.IsOpen() || !platform::QueryRegistryValue(frame.Key(), valueName, data))
      return fallback;
  }
  if (kind == vkInteger) {
    if (data.type != platform::kRegDword || data.bytes.size() != 4) return fallback;
    return static_cast<int32_t>(ReadU32(data.bytes, 0));
  }
  if (data.type != platform::kRegString && data.type != platform::kRegExpandString)
    return fallback;
  return data.bytes.substr(0, data.bytes.find('\0'));
}

Outcome ChangeRegistryNumber(const std::string& path, const std::string& valueName,
                             const std::function<NumberChange(int32_t)>& decide) {
  KeyFrame frame(path, true);
  if (!frame.IsOpen()) return frame.Why();
  platform::RegistryData data;
  int32_t number = 0;
  if (platform::QueryRegistryValue(frame.Key(), valueName, data) &&
      data.type == platform::kRegDword && data.bytes.size() == 4)
    number = static_cast<int32_t>(ReadU32(data.bytes, 0));
  const NumberChange change = decide(number);
  switch (change.kind) {
    case NumberChange::Kind::Keep: return Done();
    case NumberChange::Kind::Store:
      return platform::SetRegistryValue(frame.Key(), valueName,
                                       {platform::kRegDword, DwordBytes(change.value)})
                 ? Done()
                 : FailedNow();
    case NumberChange::Kind::Delete:
      // A value that is not there any more is gone as asked.
      if (platform::RemoveRegistryValue(frame.Key(), valueName) ||
          !platform::QueryRegistryValue(frame.Key(), valueName, data))
        return Done();
      return Failed(SystemError::AccessDenied);
  }
  return Done();
}

namespace {

// Whether `names` holds `name`, letters compared without regard to case as key names are.
bool HoldsName(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& held : names)
    if (EqualsIgnoreCase(held, name)) return true;
  return false;
}

}  // namespace

Outcome DeleteRegistryEntry(const std::string& path, const std::string& valueName) {
  const bool wholeKey = valueName.empty();
  KeyFrame frame(path, false, wholeKey);
  if (!frame.IsOpen()) {
    // A key that is not there has nothing to delete.
    const SystemError why = frame.Why().Error;
    return why == SystemError::FileNotFound || why == SystemError::PathNotFound ? Done()
                                                                                : frame.Why();
  }
  platform::RegistryData data;
  std::vector<std::string> keys;
  if (wholeKey) {
    if (platform::RemoveRegistryTree(frame.Key(), frame.Leaf()) ||
        (platform::RegistrySubkeyNames(frame.Key(), keys) && !HoldsName(keys, frame.Leaf())))
      return Done();
  } else if (platform::RemoveRegistryValue(frame.Key(), valueName) ||
             !platform::QueryRegistryValue(frame.Key(), valueName, data)) {
    return Done();
  }
  return Failed(SystemError::AccessDenied);
}
