#pragma once
// Shell link files in Microsoft's published format (MS-SHLLINK), written by our own code.
#include <cstdint>
#include <string>

#include "system/shell_link.h"

// The bytes of a link file for `link`: the header (icon index, `showCommand`, or SW_SHOWNORMAL
// when it is 0, and the hot key); for a target on a drive the item-ID list that names it, as the
// shell's link object stores it (My Computer, the drive, then each name, the last a folder when
// `targetIsFolder`), in the simple form that carries names without sizes or times; LinkInfo
// naming the target (a local path, or a network share and the path below it for a
// "\\server\share\..." target); then the description, working folder, arguments and icon file as
// Unicode StringData, each left out when empty. Strings carry no terminating NUL, as the format
// prescribes.
std::string ShellLinkFileBytes(const TShellLink& link, uint32_t showCommand, bool targetIsFolder);
