/*
 * Keeps one integer value per shared file in a key below the product's entry, where 1 means its
 * use was already counted down. The recorder looks the entry up once and then asks
 * RecordFirstRelease for each file.
 */
#include "run/shared_releases.h"

#include <vector>

#include "run/uninstall_log.h"
#include "system/registry.h"

namespace {

std::string ReleasesKey(const std::string& entryKey) { return entryKey + "\\Released shared files"; }

}  // namespace

bool ReleaseRecorded(const std::string& entryKey, const std::string& file) {
  int32_t recorded = 0;
  VariantToInt(ReadRegistryValue(ReleasesKey(entryKey), file, int32_t{0}, vkInteger), recorded);
  return recorded == 1;
}

bool RecordFirstRelease(const std::string& entryKey, const std::string& file) {
  if (ReleaseRecorded(entryKey, file)) return false;
  WriteRegistryValue(ReleasesKey(entryKey), file, int32_t{1}, vkInteger);
  return true;
}

std::function<bool(const std::string& file)> FirstReleaseRecorder(const std::string& logPath) {
  const std::vector<std::string> entries = EntriesOfLog(logPath);
  // The result is an empty function, which throws when called, so callers must test it first.
  if (entries.empty()) return {};
  const std::string entry = entries.front();
  return [entry](const std::string& file) { return RecordFirstRelease(entry, file); };
}

void ForgetReleases(const std::string& entryKey) { DeleteRegistryEntry(ReleasesKey(entryKey), ""); }
