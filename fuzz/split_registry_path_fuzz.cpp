// Splits arbitrary paths: a split must keep every byte after the first "\" as the sub-key, and
// the root must be an abbreviation's handle or the number the root text spells.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "system/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path(reinterpret_cast<const char*>(data), size);
  uint32_t root = 0;
  std::string subKey;
  bool split = SplitRegistryPath(path, root, subKey);
  size_t slash = path.find('\\');
  if (slash == std::string::npos) {
    if (split) __builtin_trap();
    return 0;
  }
  if (!split) return 0;
  if (subKey != path.substr(slash + 1)) __builtin_trap();
  int32_t number;
  bool numeric = TextToInt(path.substr(0, slash), number);
  bool named = slash == 4 && root >= 0x80000000u && root <= 0x80000006u;
  if (!numeric && !named) __builtin_trap();
  if (numeric && !named && root != static_cast<uint32_t>(number)) __builtin_trap();
  return 0;
}
