#include "payload/checksum.h"

#include "xz.h"

namespace payload {

uint32_t Crc32(const void* data, size_t size, uint32_t crc) {
  // The table is built before the first sum; the decoder uses it too, and a payload's header is
  // summed before anything is decoded.
  static const bool tableReady = (xz_crc32_init(), true);
  (void)tableReady;
  return xz_crc32(static_cast<const uint8_t*>(data), size, crc);
}

}  // namespace payload
