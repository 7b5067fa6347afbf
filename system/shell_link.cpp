#include "system/shell_link.h"

#include "system/platform.h"

namespace {

// Window states as the shell link object takes them.
const uint32_t kShowNormal = 5;             // SW_SHOW
const uint32_t kShowMinimized = 7;          // SW_SHOWMINNOACTIVE
const uint32_t kShowMaximized = 3;          // SW_SHOWMAXIMIZED
const size_t kLongestLinkPath = 259;        // MAX_PATH less the terminating zero

}  // namespace

Outcome CreateShellLink(const TShellLink& link) {
  // A longer path would be cut short on the way to the wide-character save call, and the link
  // would land under another name.
  if (link.LinkFile.empty() || link.LinkFile.size() > kLongestLinkPath)
    return Failed(SystemError::InvalidName);
  const uint32_t showCommands[] = {kShowNormal, kShowMinimized, kShowMaximized};
  const uint32_t showCommand = link.ShowMode < 3 ? showCommands[link.ShowMode] : 0;
  return platform::SaveShellLink(link, showCommand) ? Done() : FailedNow();
}
