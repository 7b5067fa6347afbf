#include "run/shared_releases.h"

#include <vector>

#include "run/uninstall_log.h"
#include "system/registry.h"

namespace {

std::string ReleasesKey(const std::string& entryKey) { return entryKey + "\\Released shared files"; }

}  // namespace

std::function<bool(const std::string& file)> FirstReleaseRecorder(const std::string& logPath) {
  const std::vector<std::string> entries = EntriesOfLog(logPath);
  if (entries.empty()) return {};
  const std::string releases = ReleasesKey(entries.front());
  return [releases](const std::string& file) {
    int32_t recorded = 0;
    VariantToInt(ReadRegistryValue(releases, file, int32_t{0}, vkInteger), recorded);
    if (recorded == 1) return false;
    WriteRegistryValue(releases, file, int32_t{1}, vkInteger);
    return true;
  };
}

void ForgetReleases(const std::string& entryKey) { DeleteRegistryEntry(ReleasesKey(entryKey), ""); }
