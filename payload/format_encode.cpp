// The writer's half of the format: a payload's header and index as bytes.
#include <string>

#include "base/little_endian.h"
#include "payload/checksum.h"
#include "payload/payload_format.h"

namespace payload::format {

std::string EncodeHeader(const Header& header) {
  std::string bytes(kMagic, sizeof kMagic);
  AppendU32(bytes, kVersion);
  AppendU32(bytes, header.chunkSize);
  AppendU64(bytes, header.dataSize);
  AppendU64(bytes, header.indexSize);
  AppendU32(bytes, header.indexChecksum);
  // Zeros fill the gap up to the checksum's fixed place; the sum covers them too, so it is taken
  // last.
  bytes.resize(kHeaderChecksumAt, '\0');
  AppendU32(bytes, Crc32(bytes.data(), bytes.size()));
  return bytes;
}

std::string EncodeIndex(const Index& index) {
  std::string bytes;
  AppendU32(bytes, static_cast<uint32_t>(index.blocks.size()));
  for (const Block& block : index.blocks) {
    AppendU64(bytes, block.packedSize);
    AppendU64(bytes, block.decodedSize);
    bytes += static_cast<char>(block.dictionary);
  }
  AppendU32(bytes, static_cast<uint32_t>(index.entries.size()));
  for (const Entry& entry : index.entries) {
    AppendU64(bytes, entry.size);
    // The length takes 16 bits, so a longer name would be written with a wrong length;
    // IsSafeEntryName's limit of 1024 fits well.
    AppendU16(bytes, static_cast<uint16_t>(entry.name.size()));
    bytes += entry.name;
  }
  // No count precedes the checksums; it follows from the header, one for each started chunk:
  // 150,000 bytes in chunks of 65,536 need three.
  for (const uint32_t checksum : index.chunkChecksums) AppendU32(bytes, checksum);
  return bytes;
}

}  // namespace payload::format
