#pragma once
// The CRC-32 (IEEE 802.3) that guards a payload's header, index and data chunks: the decoder
// library's own, so the executable carries one table for both.
#include <cstddef>
#include <cstdint>

namespace payload {

// Continues `crc` (0 to start) over `size` bytes.
uint32_t Crc32(const void* data, size_t size, uint32_t crc = 0);

}  // namespace payload
