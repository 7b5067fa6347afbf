#pragma once
// The bytes of a packed payload, shared by the reader and the writer. All integers are stored low
// byte first; every offset and size is 64-bit, so files and payloads beyond 4 GB fit.
//
//   image end    header (kHeaderSize bytes; its own checksum in its last four)
//                data: one raw LZMA2 stream per block, back to back; the blocks' decoded
//                      bytes, joined, are the packed files, joined in index order
//                index (indexSize bytes; its checksum in the header)
//   ...          anything appended later (a signature), never read
//
// The data is checked in chunks of `chunkSize` bytes counted from its start, each with its own
// checksum in the index, so that no decoded byte ever comes from bytes not yet checked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "payload/payload_reader.h"

namespace payload::format {

constexpr char kMagic[8] = {'O', 'r', 'v', 'P', 'a', 'c', 'k', '\x1A'};
constexpr uint32_t kVersion = 1;
constexpr uint64_t kHeaderSize = 64;

// Bounds that a reader holds any payload to, so that no index can make it allocate or promise
// without limit.
constexpr uint64_t kMaxIndexSize = 64ull << 20;
constexpr uint64_t kMaxTotalSize = 1ull << 40;
constexpr uint32_t kMinChunkSize = 4u << 10;
constexpr uint32_t kMaxChunkSize = 16u << 20;
// The largest LZMA2 dictionary a decoder accepts: what decoding a payload costs in memory.
constexpr uint32_t kMaxDictionary = 64u << 20;

// Where each field of the header lies, after the magic; the bytes between the index checksum and
// the header's own checksum are zero.
constexpr size_t kVersionAt = 8;
constexpr size_t kChunkSizeAt = 12;
constexpr size_t kDataSizeAt = 16;
constexpr size_t kIndexSizeAt = 24;
constexpr size_t kIndexChecksumAt = 32;
constexpr size_t kHeaderChecksumAt = kHeaderSize - 4;

struct Header {
  uint32_t chunkSize = 0;
  uint64_t dataSize = 0;
  uint64_t indexSize = 0;
  uint32_t indexChecksum = 0;
};

// The header's bytes. (Encoding is the writer's: it is built with it, not into the executable.)
std::string EncodeHeader(const Header& header);
// True when `bytes` (kHeaderSize of them) is a header of this version whose checksum matches and
// whose chunk size lies within the bounds.
bool DecodeHeader(std::string_view bytes, Header& header);

struct Block {
  uint64_t packedSize = 0;   // its stream's length in the data
  uint64_t decodedSize = 0;  // what that stream decodes to
  uint8_t dictionary = 0;    // LZMA2's dictionary size property, which the stream does not hold
};

// The dictionary size that LZMA2's property byte stands for (the byte is at most 40).
uint64_t DictionarySize(uint8_t property);

struct Index {
  std::vector<Block> blocks;
  std::vector<Entry> entries;
  std::vector<uint32_t> chunkChecksums;
};

std::string EncodeIndex(const Index& index);
// Reads an index and holds it to the header: the blocks fill the data exactly, with dictionaries
// within the bound, the entries fill the blocks' decoded bytes exactly, one checksum per chunk, every name safe and unique in any
// letter case, and the totals within bounds. False for anything else.
bool DecodeIndex(std::string_view bytes, const Header& header, Index& index);

// The chunk size as a power of two (a header's is one), so that no 64-bit division is needed.
int ChunkShift(uint32_t chunkSize);
// The number of checksum chunks that `dataSize` bytes fall into.
uint64_t ChunkCount(uint64_t dataSize, uint32_t chunkSize);

}  // namespace payload::format
