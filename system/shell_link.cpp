#include "system/shell_link.h"

#include "base/codepage.h"

#include "system/platform/files.h"

namespace {

// Window states as the shell link object takes them.
const uint32_t kShowNormal = 5;             // SW_SHOW
const uint32_t kShowMinimized = 7;          // SW_SHOWMINNOACTIVE
const uint32_t kShowMaximized = 3;          // SW_SHOWMAXIMIZED
const size_t kLongestLinkPath = 259;        // MAX_PATH less the terminating zero

}  // namespace

Outcome CreateShellLink(const TShellLink& link) {
  // The shell saves a link under a path of at most MAX_PATH characters (UTF-16 units, whatever
  // their UTF-8 length); a longer one is refused on every backend alike.
  if (link.LinkFile.empty() || Utf16FromUtf8(link.LinkFile).size() > kLongestLinkPath)
    return Failed(SystemError::InvalidName);
  const uint32_t showCommands[] = {kShowNormal, kShowMinimized, kShowMaximized};
  const uint32_t showCommand = link.ShowMode < 3 ? showCommands[link.ShowMode] : 0;
  return platform::SaveShellLink(link, showCommand) ? Done() : FailedNow();
}
