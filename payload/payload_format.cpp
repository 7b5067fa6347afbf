/*
 * Turns the raw header and index of a payload into checked structures and refuses whatever does
 * not hold together. The header comes first, because DecodeIndex measures the index against the
 * chunk size and data size that DecodeHeader accepted. A cursor walks the index once, front to
 * back, while running totals tie blocks, entries and chunk checksums to the data. On failure the
 * output may be partly filled, so it counts only after true.
 */
#include "payload/payload_format.h"

#include <cstring>
#include <unordered_set>

#include "base/little_endian.h"
#include "payload/checksum.h"
#include "payload/entry_names.h"

namespace payload::format {

namespace {

// Takes little-endian fields off the front of the index, failing once it runs short.
class IndexCursor {
 public:
  explicit IndexCursor(std::string_view bytes) : bytes_(bytes) {}
  // at_ never passes the end, so the subtraction cannot wrap; adding a huge size to at_ instead
  // could overflow.
  bool Has(uint64_t size) const { return size <= bytes_.size() - at_; }
  bool AtEnd() const { return at_ == bytes_.size(); }
  // The comma makes the result true whatever was read; otherwise a field holding zero would look
  // like a failure.
  bool U8(uint8_t& value) { return Take(1) && (value = static_cast<uint8_t>(bytes_[at_ - 1]), true); }
  bool U16(uint16_t& value) { return Take(2) && (value = ReadU16(bytes_, at_ - 2), true); }
  bool U32(uint32_t& value) { return Take(4) && (value = ReadU32(bytes_, at_ - 4), true); }
  bool U64(uint64_t& value) { return Take(8) && (value = ReadU64(bytes_, at_ - 8), true); }
  bool Text(size_t size, std::string& text) {
    return Take(size) && (text.assign(bytes_.substr(at_ - size, size)), true);
  }

 private:
  bool Take(uint64_t size) { return Has(size) && (at_ += static_cast<size_t>(size), true); }
  std::string_view bytes_;
  size_t at_ = 0;
};

}  // namespace

int ChunkShift(uint32_t chunkSize) {
  int shift = 0;
  while ((uint32_t{1} << shift) < chunkSize) ++shift;
  return shift;
}

uint64_t ChunkCount(uint64_t dataSize, uint32_t chunkSize) {
  // For 10000 bytes in chunks of 4096, the shift by 12 gives 2 and the remainder of 1808 adds one,
  // so 3; no data gives 0.
  return (dataSize >> ChunkShift(chunkSize)) + ((dataSize & (chunkSize - 1)) != 0);
}

uint64_t DictionarySize(uint8_t property) {
  return property >= 40 ? 0xFFFFFFFF : uint64_t{2u | (property & 1u)} << (property / 2 + 11);
}

bool DecodeHeader(std::string_view bytes, Header& header) {
  if (bytes.size() != kHeaderSize || bytes.substr(0, sizeof kMagic) != std::string_view(kMagic, 8) ||
      ReadU32(bytes, kVersionAt) != kVersion ||
      ReadU32(bytes, kHeaderChecksumAt) != Crc32(bytes.data(), kHeaderChecksumAt))
    return false;
  for (size_t i = kIndexChecksumAt + 4; i < kHeaderChecksumAt; ++i)
    if (bytes[i] != '\0') return false;
  header.chunkSize = ReadU32(bytes, kChunkSizeAt);
  header.dataSize = ReadU64(bytes, kDataSizeAt);
  header.indexSize = ReadU64(bytes, kIndexSizeAt);
  header.indexChecksum = ReadU32(bytes, kIndexChecksumAt);
  // Zero passes this test too; the lower bound below turns it away.
  const bool powerOfTwo = (header.chunkSize & (header.chunkSize - 1)) == 0;
  return powerOfTwo && header.chunkSize >= kMinChunkSize && header.chunkSize <= kMaxChunkSize;
}

bool DecodeIndex(std::string_view bytes, const Header& header, Index& index) {
  IndexCursor cursor(bytes);
  uint32_t blockCount = 0;
  // Every count is held to the bytes left before anything is reserved for it.
  if (!cursor.U32(blockCount) || !cursor.Has(uint64_t{blockCount} * 17)) return false;
  index.blocks.resize(blockCount);
  uint64_t packedTotal = 0, decodedTotal = 0;
  for (Block& block : index.blocks) {
    if (!cursor.U64(block.packedSize) || !cursor.U64(block.decodedSize) ||
        !cursor.U8(block.dictionary))
      return false;
    // Both totals stay within their limits at each step, so the subtractions cannot wrap. Property
    // 28 gives 2 << 25, exactly 64 MiB; 29 gives 3 << 25, 96 MiB, and is refused.
    if (block.dictionary > 40 || DictionarySize(block.dictionary) > kMaxDictionary ||
        block.packedSize == 0 || block.packedSize > header.dataSize - packedTotal ||
        block.decodedSize == 0 || block.decodedSize > kMaxTotalSize - decodedTotal)
      return false;
    packedTotal += block.packedSize;
    decodedTotal += block.decodedSize;
  }
  if (packedTotal != header.dataSize) return false;

  uint32_t entryCount = 0;
  // An entry takes at least 10 bytes: 8 for its size and 2 for its name's length.
  if (!cursor.U32(entryCount) || !cursor.Has(uint64_t{entryCount} * 10)) return false;
  index.entries.resize(entryCount);
  std::unordered_set<std::string> keys;
  uint64_t entriesTotal = 0;
  for (Entry& entry : index.entries) {
    uint16_t nameLength = 0;
    if (!cursor.U64(entry.size) || !cursor.U16(nameLength) || !cursor.Text(nameLength, entry.name))
      return false;
    if (entry.size > decodedTotal - entriesTotal || !IsSafeEntryName(entry.name) ||
        !keys.insert(EntryKey(entry.name)).second)
      return false;
    entriesTotal += entry.size;
  }
  if (entriesTotal != decodedTotal) return false;

  const uint64_t chunkCount = ChunkCount(header.dataSize, header.chunkSize);
  if (!cursor.Has(chunkCount * 4)) return false;
  index.chunkChecksums.resize(static_cast<size_t>(chunkCount));
  // The length check above already covers these reads, so their results are not tested.
  for (uint32_t& checksum : index.chunkChecksums) cursor.U32(checksum);
  return cursor.AtEnd();
}

}  // namespace payload::format
