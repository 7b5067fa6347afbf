#include "system/shared_files.h"

#include "system/application.h"
#include "system/registry.h"

namespace {

const char kSharedDlls[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

}  // namespace

// Each count is read and written back in one unit of the registry, so that installations counting
// one file at the same moment all count.
void AddSharedFile(const std::string& path) {
  ChangeRegistryNumber(kSharedDlls, path, [](int32_t count) {
    // A count at the top of the range stays there rather than wrapping to a negative "unused".
    return NumberChange::Store(count < INT32_MAX ? count + 1 : count);
  });
}

void ReleaseOwnSharedFile(const std::string& path) {
  ChangeRegistryNumber(kSharedDlls, path, [](int32_t count) {
    if (count > 1) return NumberChange::Store(count - 1);
    return count == 1 ? NumberChange::Delete() : NumberChange::Keep();
  });
}

bool SharedFileUncounted(const std::string& path) {
  int32_t count = 0;
  return VariantToInt(ReadRegistryValue(kSharedDlls, path, int32_t{-1}, vkInteger), count) &&
         count == -1;
}

bool ReleaseSharedFile(const std::string& path) {
  bool last = false;
  ChangeRegistryNumber(kSharedDlls, path, [&last](int32_t count) {
    last = count == 1;
    return count > 1 ? NumberChange::Store(count - 1) : NumberChange::Keep();
  });
  if (!last) return false;
  const std::string question = path + "\r\rThis is a shared file. Delete it?";
  const bool yes = App().ShowMessage(StandardMessage(MessageKind::Confirmation, question,
                                                     MessageButtons::YesNo)) == MessageAnswer::Yes;
  // The answer holds for the count as it is now: a use that another installation added while the
  // question was open keeps the file, and this use alone goes.
  bool deleting = false;
  const Outcome changed = ChangeRegistryNumber(kSharedDlls, path, [&](int32_t count) {
    if (count > 1) return NumberChange::Store(count - 1);
    if (count != 1) return NumberChange::Keep();
    deleting = yes;
    return yes ? NumberChange::Delete() : NumberChange::Store(0);
  });
  // The file may go only once its count is gone; a count that stays would outlive the file.
  return deleting && changed;
}
