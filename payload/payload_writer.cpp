/*
 * Builds the output in one forward pass: the stub up to its image's end, a zeroed header, the
 * compressed blocks, then the index; last it seeks back to fill in the header. File bytes pass
 * through BlockCutter into its encoder, whose output goes to DataWriter to be written and summed.
 * BlockCutter reads a block's packed size off DataWriter's running count. The files' sizes are
 * gathered in a pass of their own beforehand, because the encoder is told each block's decoded
 * size before its bytes.
 */
#include "payload/payload_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unordered_set>

#include "payload/block_encoder.h"
#include "payload/checksum.h"
#include "payload/entry_names.h"
#include "payload/image_end.h"
#include "payload/payload_format.h"
#include "payload/string_source.h"

namespace payload {

namespace {

static_assert(kBlockSize <= format::kMaxDictionary, "a block's dictionary must stay decodable");
constexpr uint32_t kChunkSize = 256 << 10;
constexpr size_t kReadSize = 1 << 20;

// The compressed data as it goes to the output, summed chunk by chunk.
class DataWriter {
 public:
  explicit DataWriter(std::ofstream& out) : out_(out) {}

  bool Add(const char* data, size_t size) {
    out_.write(data, static_cast<std::streamsize>(size));
    written_ += size;
    while (size > 0) {
      // A chunk may end in the middle of a write: with 200 KiB in the chunk and 100 KiB arriving,
      // 56 KiB complete it and 44 KiB begin the next.
      const size_t take = static_cast<size_t>(std::min<uint64_t>(size, kChunkSize - inChunk_));
      crc_ = Crc32(data, take, crc_);
      inChunk_ += take;
      data += take;
      size -= take;
      if (inChunk_ == kChunkSize) EndChunk();
    }
    return static_cast<bool>(out_);
  }

  // Closes a short last chunk; data ending right on a boundary adds no further checksum. The list
  // is moved out, so call this once, after the last block has ended.
  std::vector<uint32_t> Checksums() {
    if (inChunk_) EndChunk();
    return std::move(checksums_);
  }
  uint64_t Written() const { return written_; }

 private:
  void EndChunk() {
    checksums_.push_back(crc_);
    crc_ = 0;
    inChunk_ = 0;
  }
  std::ofstream& out_;
  uint64_t written_ = 0, inChunk_ = 0;
  uint32_t crc_ = 0;
  std::vector<uint32_t> checksums_;
};

// The files joined into one stream, cut into blocks of `blockSize` decoded bytes.
class BlockCutter {
 public:
  BlockCutter(DataWriter& data, uint64_t total, uint64_t blockSize)
      : data_(data), blockSize_(blockSize), remaining_(total), encoder_([&data](const char* bytes, size_t size) {
          return data.Add(bytes, size);
        }) {}

  bool Add(const char* bytes, size_t size) {
    while (size > 0) {
      if (!open_) {
        // The last block is announced with only what is left: 150 MiB in blocks of 64 MiB gives
        // 64, 64 and 22. The bytes added must therefore come to `total`.
        if (!encoder_.Start(std::min(blockSize_, remaining_))) return false;
        open_ = true;
        packedStart_ = data_.Written();
      }
      const size_t take = static_cast<size_t>(std::min<uint64_t>(size, blockSize_ - inBlock_));
      if (!encoder_.Add(bytes, take)) return false;
      inBlock_ += take;
      remaining_ -= std::min<uint64_t>(remaining_, take);
      bytes += take;
      size -= take;
      if (inBlock_ == blockSize_ && !EndBlock()) return false;
    }
    return true;
  }

  // Ends the last block; the blocks written, in order.
  bool Finish(std::vector<format::Block>& blocks) {
    if (open_ && !EndBlock()) return false;
    blocks = std::move(blocks_);
    return true;
  }

 private:
  bool EndBlock() {
    // Finishing comes before the size is taken, so that bytes the encoder hands out here count
    // towards this block.
    if (!encoder_.Finish()) return false;
    blocks_.push_back({data_.Written() - packedStart_, inBlock_, encoder_.Dictionary()});
    open_ = false;
    inBlock_ = 0;
    return true;
  }
  DataWriter& data_;
  const uint64_t blockSize_;
  uint64_t remaining_;
  BlockEncoder encoder_;
  bool open_ = false;
  uint64_t inBlock_ = 0, packedStart_ = 0;
  std::vector<format::Block> blocks_;
};

std::string CheckNames(const std::vector<FileToPack>& files) {
  std::unordered_set<std::string> keys;
  for (const FileToPack& file : files) {
    if (!IsSafeEntryName(file.name))
      return "'" + file.name + "' is not a name a setup may carry (Windows refuses it)";
    // Two names clash when EntryKey maps them to the same key; insert then reports that nothing
    // was added.
    if (!keys.insert(EntryKey(file.name)).second)
      return "'" + file.name + "' is there twice in different letter cases";
  }
  return "";
}

uint64_t SizeOf(std::ifstream& in) {
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0);
  // tellg gives -1 on failure, which as an unsigned number would be an enormous size.
  return size < 0 ? 0 : static_cast<uint64_t>(size);
}

}  // namespace

std::string WritePackedExecutable(const std::string& stubPath, const std::vector<FileToPack>& files,
                                  const std::string& outputPath, const PackProgress& progress,
                                  PackTotals& totals, uint64_t blockSize) {
  std::ifstream stubFile(stubPath, std::ios::binary);
  std::string stub(std::istreambuf_iterator<char>(stubFile), {});
  uint64_t imageEnd = 0;
  // The iterators read the stream's buffer directly and leave its state alone, so this still tells
  // whether the file opened.
  if (!stubFile) return "cannot read the stub " + stubPath;
  if (!ImageEnd(StringSource(stub), imageEnd))
    return stubPath + " is not an executable (neither PE nor ELF)";
  stub.resize(static_cast<size_t>(imageEnd));
  const std::string badName = CheckNames(files);
  if (!badName.empty()) return badName;

  format::Index index;
  uint64_t total = 0;
  for (const FileToPack& file : files) {
    std::ifstream in(std::filesystem::u8path(file.hostPath), std::ios::binary);
    if (!in) return "cannot read " + file.hostPath;
    index.entries.push_back({file.name, SizeOf(in)});
    total += index.entries.back().size;
  }

  // Opening truncates, so it waits until the stub, the names and the inputs have passed their
  // checks; those errors leave an existing output as it was.
  std::ofstream out(std::filesystem::u8path(outputPath), std::ios::binary | std::ios::trunc);
  out.write(stub.data(), static_cast<std::streamsize>(stub.size()));
  out.write(std::string(format::kHeaderSize, '\0').data(), format::kHeaderSize);
  if (!out) return "cannot write " + outputPath;
  DataWriter data(out);
  // A block size of 0 is raised to 1, since blocks of no bytes would never use up the input.
  BlockCutter blocks(data, total, std::max<uint64_t>(1, std::min(blockSize, kBlockSize)));
  std::unique_ptr<char[]> buffer(new char[kReadSize]);
  uint64_t done = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    // A file is read in its size as the count took it; one that shrank since is an error.
    std::ifstream in(std::filesystem::u8path(files[i].hostPath), std::ios::binary);
    // An empty file skips this loop and has only its index entry; one that grew is cut at its
    // counted size.
    for (uint64_t left = index.entries[i].size; left > 0;) {
      const size_t size = static_cast<size_t>(std::min<uint64_t>(left, kReadSize));
      in.read(buffer.get(), static_cast<std::streamsize>(size));
      if (in.gcount() != static_cast<std::streamsize>(size))
        return "cannot read " + files[i].hostPath + " (did it change while packing?)";
      if (!blocks.Add(buffer.get(), size)) return "cannot write " + outputPath;
      left -= size;
      done += size;
      if (progress) progress(done, total);
    }
  }
  // Must precede Checksums and Written, as ending the block can still send data through
  // DataWriter.
  if (!blocks.Finish(index.blocks)) return "cannot write " + outputPath;
  index.chunkChecksums = data.Checksums();

  const std::string indexBytes = format::EncodeIndex(index);
  format::Header header;
  header.chunkSize = kChunkSize;
  header.dataSize = data.Written();
  header.indexSize = indexBytes.size();
  header.indexChecksum = Crc32(indexBytes.data(), indexBytes.size());
  out.write(indexBytes.data(), static_cast<std::streamsize>(indexBytes.size()));
  // The stub was cut to imageEnd bytes, so this is where the zeroed header begins. The index has
  // to be written before the seek, while the stream still stands at the end of the data.
  out.seekp(static_cast<std::streamoff>(imageEnd));
  const std::string headerBytes = format::EncodeHeader(header);
  out.write(headerBytes.data(), static_cast<std::streamsize>(headerBytes.size()));
  // Closing flushes what is still buffered, so a full disk may show only here; the check comes
  // after it.
  out.close();
  if (!out) return "cannot write " + outputPath;
  totals.files = files.size();
  totals.bytesIn = total;
  totals.bytesOut = format::kHeaderSize + header.dataSize + header.indexSize;
  return "";
}

}  // namespace payload
