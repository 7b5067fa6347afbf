#include "payload/payload_reader.h"

#include <algorithm>
#include <unordered_map>

#include "payload/block_decoder.h"
#include "payload/checksum.h"
#include "payload/entry_names.h"
#include "payload/image_end.h"
#include "payload/payload_format.h"

namespace payload {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

class PackedReader final : public Reader {
 public:
  PackedReader(std::unique_ptr<ByteSource> source, uint64_t stubLength,
               const format::Header& header, format::Index index)
      : source_(std::move(source)),
        stubLength_(stubLength),
        dataStart_(stubLength + format::kHeaderSize),
        chunkShift_(format::ChunkShift(header.chunkSize)),
        dataSize_(header.dataSize),
        blocks_(std::move(index.blocks)),
        entries_(std::move(index.entries)),
        chunkChecksums_(std::move(index.chunkChecksums)) {
    uint64_t packed = 0, decoded = 0;
    for (const format::Block& block : blocks_) {
      blockPackedStarts_.push_back(packed);
      blockStarts_.push_back(decoded);
      packed += block.packedSize;
      decoded += block.decodedSize;
    }
    uint64_t offset = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
      entryOffsets_.push_back(offset);
      offset += entries_[i].size;
      byKey_.emplace(EntryKey(entries_[i].name), i);
    }
  }

  uint64_t StubLength() const override { return stubLength_; }
  const std::vector<Entry>& Entries() const override { return entries_; }

  const Entry* Find(const std::string& name) const override {
    const auto found = byKey_.find(EntryKey(name));
    return found == byKey_.end() ? nullptr : &entries_[found->second];
  }

  bool Read(const Entry& entry,
            const std::function<bool(const char* data, size_t size)>& sink) const override {
    const Entry* own = &entry;
    if (own < entries_.data() || own >= entries_.data() + entries_.size()) own = Find(entry.name);
    if (!own || own->size != entry.size) return false;
    return Decode(entryOffsets_[static_cast<size_t>(own - entries_.data())], own->size, sink);
  }

  bool Verify() const override {
    for (uint64_t chunk = 0; chunk < chunkChecksums_.size(); ++chunk)
      if (!LoadChunk(chunk)) return false;
    return true;
  }

 private:
  // Reads one chunk of the data into chunk_ and checks it against its checksum.
  bool LoadChunk(uint64_t chunk) const {
    if (chunk == loadedChunk_) return true;
    loadedChunk_ = kNone;
    const uint64_t start = chunk << chunkShift_;
    chunk_.resize(static_cast<size_t>(std::min(uint64_t{1} << chunkShift_, dataSize_ - start)));
    if (!source_->ReadAt(dataStart_ + start, chunk_.data(), chunk_.size()) ||
        Crc32(chunk_.data(), chunk_.size()) != chunkChecksums_[static_cast<size_t>(chunk)])
      return false;
    loadedChunk_ = chunk;
    return true;
  }

  bool StartBlock(size_t block) const {
    block_ = block;
    packedInBlock_ = decodedInBlock_ = 0;
    blockEnded_ = false;
    return decoder_.Restart(blocks_[block].dictionary) || Fail();
  }

  // Gives `size` decoded bytes from `from` on in the joined files to `sink`. Decoding goes on
  // from where the last read stopped when that lies at or before `from` in the same block, as it
  // does when files are read in index order; otherwise it starts over at the block's start.
  bool Decode(uint64_t from, uint64_t size,
              const std::function<bool(const char* data, size_t size)>& sink) const {
    if (size == 0) return true;
    const size_t block =
        static_cast<size_t>(std::upper_bound(blockStarts_.begin(), blockStarts_.end(), from) -
                            blockStarts_.begin() - 1);
    if ((block_ != block || blockStarts_[block] + decodedInBlock_ > from) && !StartBlock(block))
      return false;
    const uint64_t until = from + size;
    for (;;) {
      const format::Block& current = blocks_[block_];
      const uint64_t position = blockStarts_[block_] + decodedInBlock_;
      // Past the last byte wanted, a block's stream is still taken to its end when that byte
      // was its last, so that a stream that would give more than it declared is refused.
      if (position >= until && (decodedInBlock_ < current.decodedSize || blockEnded_)) return true;
      if (blockEnded_) {
        if (!StartBlock(block_ + 1)) return false;
        continue;
      }
      // The block's next bytes, as far as the chunk that holds them goes; none once all are in.
      const char* input = nullptr;
      size_t inputSize = 0;
      if (packedInBlock_ < current.packedSize) {
        const uint64_t at = blockPackedStarts_[block_] + packedInBlock_;
        const uint64_t chunk = at >> chunkShift_;
        if (!LoadChunk(chunk)) return Fail();
        const uint64_t chunkStart = chunk << chunkShift_;
        const uint64_t end = std::min<uint64_t>(chunkStart + chunk_.size(),
                                                blockPackedStarts_[block_] + current.packedSize);
        input = chunk_.data() + (at - chunkStart);
        inputSize = static_cast<size_t>(end - at);
      }
      // Decoding stops where the read does, so that the next read in index order goes on from
      // there; past it, one byte of room shows a stream that would give more than it declared.
      BlockDecoder::Step step;
      if (!decoder_.Run(input, inputSize, current.decodedSize - decodedInBlock_,
                        position < until ? until - position : 1, step))
        return Fail();
      packedInBlock_ += step.consumed;
      decodedInBlock_ += step.produced;
      if (step.ended) {
        if (packedInBlock_ != current.packedSize || decodedInBlock_ != current.decodedSize)
          return Fail();
        blockEnded_ = true;
      } else if (step.consumed == 0 && step.produced == 0) {
        // With room to decode into, a stream that takes and gives nothing has run out of bytes
        // before its end, or is stuck.
        return Fail();
      }
      // The part of what was just decoded that lies within the range wanted.
      const uint64_t first = std::max(from, position);
      const uint64_t last = std::min(until, position + step.produced);
      if (first < last &&
          !sink(step.output + (first - position), static_cast<size_t>(last - first)))
        return false;
    }
  }

  bool Fail() const {
    block_ = kNone;
    return false;
  }

  std::unique_ptr<ByteSource> source_;
  uint64_t stubLength_, dataStart_;
  int chunkShift_;
  uint64_t dataSize_;
  std::vector<format::Block> blocks_;
  std::vector<uint64_t> blockPackedStarts_, blockStarts_;
  std::vector<Entry> entries_;
  std::vector<uint64_t> entryOffsets_;
  std::vector<uint32_t> chunkChecksums_;
  std::unordered_map<std::string, size_t> byKey_;

  // Where decoding stands; a read changes it but not what the reader gives.
  mutable std::string chunk_;
  mutable uint64_t loadedChunk_ = kNone;
  mutable BlockDecoder decoder_;
  mutable size_t block_ = kNone;
  mutable uint64_t packedInBlock_ = 0, decodedInBlock_ = 0;
  mutable bool blockEnded_ = false;
};

}  // namespace

OpenResult Reader::Open(std::unique_ptr<ByteSource> source, std::unique_ptr<Reader>& reader) {
  uint64_t imageEnd = 0;
  if (!source || !ImageEnd(*source, imageEnd) || imageEnd == source->Size())
    return OpenResult::kNone;
  // Whatever else follows the image (a signature of a setup that carries no payload) is not ours.
  std::string bytes(static_cast<size_t>(std::min(format::kHeaderSize, source->Size() - imageEnd)),
                    '\0');
  const size_t magicLength = std::min(bytes.size(), sizeof format::kMagic);
  if (!source->ReadAt(imageEnd, bytes.data(), bytes.size()) ||
      bytes.compare(0, magicLength, format::kMagic, magicLength) != 0)
    return OpenResult::kNone;

  format::Header header;
  if (!format::DecodeHeader(bytes, header)) return OpenResult::kDamaged;
  const uint64_t room = source->Size() - imageEnd - format::kHeaderSize;
  if (header.dataSize > room || header.indexSize > room - header.dataSize ||
      header.indexSize > format::kMaxIndexSize)
    return OpenResult::kDamaged;
  bytes.resize(static_cast<size_t>(header.indexSize));
  format::Index index;
  if (!source->ReadAt(imageEnd + format::kHeaderSize + header.dataSize, bytes.data(),
                      bytes.size()) ||
      Crc32(bytes.data(), bytes.size()) != header.indexChecksum ||
      !format::DecodeIndex(bytes, header, index))
    return OpenResult::kDamaged;
  reader = std::make_unique<PackedReader>(std::move(source), imageEnd, header, std::move(index));
  return OpenResult::kOk;
}

}  // namespace payload
