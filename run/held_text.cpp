/*
 * Computes the limit from the script file's length: 1 MiB gives 20 MiB.
 */
#include "run/held_text.h"

#include <cstdint>

#include "system/platform/file_access.h"

namespace {

constexpr size_t kAllowance = size_t{16} << 20;
constexpr uint64_t kTimesTheScript = 4;

}  // namespace

size_t HeldTextLimit(const ScriptIni& script) {
  uint64_t length = 0;
  platform::FileLength(script.Path(), length);
  const uint64_t limit = kAllowance + kTimesTheScript * length;
  // Capped because a 32-bit size_t would wrap a huge sum to a small limit.
  return limit < SIZE_MAX ? static_cast<size_t>(limit) : SIZE_MAX;
}
