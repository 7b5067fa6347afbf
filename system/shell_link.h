#pragma once
// Shell links (shortcut files). Texts are UTF-8; paths are Windows paths.
#include <cstdint>
#include <string>

#include "system/platform/system_error.h"

// One shell link to create.
struct TShellLink {
  std::string LinkFile;          // full path of the link file, name and extension included
  std::string Description;       // the link's comment
  std::string Target;            // the file the link starts
  std::string Arguments;         // command-line arguments for the target
  std::string WorkingDirectory;  // working folder of the started program
  std::string IconFile;          // file holding the link's icon
  int32_t IconIndex = 0;         // index of the icon within IconFile
  uint8_t ShowMode = 0;          // 0 normal, 1 minimized, 2 maximized; anything else: unset
  uint16_t HotKey = 0;           // virtual-key code in the low byte, modifier flags in the high
};

// Writes the link file at link.LinkFile; empty texts give empty properties. Done when the file is
// there afterwards; otherwise (its folder is missing, its path needs more than 259 characters) it
// is not, and the Outcome says why.
Outcome CreateShellLink(const TShellLink& link);
