#include "system/shared_files.h"

#include "system/application.h"
#include "system/registry.h"

namespace {

const char kSharedDlls[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

int32_t UseCount(const std::string& path) {
  return std::get<int32_t>(ReadRegistryValue(kSharedDlls, path, int32_t{0}, vkInteger));
}

}  // namespace

void AddSharedFile(const std::string& path) {
  int32_t count = UseCount(path);
  // A count at the top of the range stays there rather than wrapping to a negative "unused".
  if (count < INT32_MAX) ++count;
  WriteRegistryValue(kSharedDlls, path, count, vkInteger);
}

bool ReleaseSharedFile(const std::string& path) {
  int32_t count = UseCount(path);
  if (count > 1) {
    WriteRegistryValue(kSharedDlls, path, count - 1, vkInteger);
    return false;
  }
  if (count != 1) return false;
  const std::string question = path + "\r\rThis is a shared file. Delete it?";
  if (App().ShowMessage(StandardMessage(MessageKind::Confirmation, question,
                                        MessageButtons::YesNo)) == MessageAnswer::Yes) {
    // The file may go only once its count is gone; a count that stays would outlive the file.
    DeleteRegistryEntry(kSharedDlls, path);
    return ReadRegistryValue(kSharedDlls, path, int32_t{0}, vkInteger) == Variant(int32_t{0});
  }
  WriteRegistryValue(kSharedDlls, path, int32_t{0}, vkInteger);
  return false;
}
