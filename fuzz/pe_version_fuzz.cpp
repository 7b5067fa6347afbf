// Feeds arbitrary bytes to the PE version reader twice: as a whole image (headers, section table
// and resource tree all untrusted) and as a version block itself. Neither may crash, hang, read
// outside its input or return a block longer than a version block can be.
#include <cstddef>
#include <cstdint>
#include <string>

#include "system/posix/pe_version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  uint32_t translation = 0;
  std::string text;
  std::string block;
  if (FindVersionResource(StringByteSource(input), block)) {
    if (block.size() > 0xFFFF) __builtin_trap();
    VersionTranslationOf(block, translation);
    VersionStringOf(block, "040904E4", "FileVersion", text);
  }
  VersionTranslationOf(input, translation);
  VersionStringOf(input, "040904B0", "FileVersion", text);
  return 0;
}
