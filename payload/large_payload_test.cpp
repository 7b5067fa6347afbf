// Beyond 4 GB: a file larger than 4 GB, and a payload that lies more than 4 GB into its
// executable, read through a host file. The executable is a sparse file and the large file is
// zeros in many copies of one block, so the test is cheap in disk and time although every one of
// its bytes is decoded and counted.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/little_endian.h"
#include "payload/block_encoder.h"
#include "payload/checksum.h"
#include "payload/host_file_source.h"
#include "payload/payload_format.h"
#include "payload/payload_reader.h"

namespace payload {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kFourGigabytes = 4ull << 30;

// An ELF image whose one segment holds `segmentSize` bytes, so that the image ends past them.
std::string ElfWithSegment(uint64_t segmentSize) {
  std::string elf(64, '\0');
  elf.replace(0, 6, "\x7F" "ELF\x02\x01", 6);
  elf.replace(32, 1, "\x40");  // e_phoff: the program header follows the header
  elf[52] = 64;                 // e_ehsize
  elf[54] = 56;                 // e_phentsize
  elf[56] = 1;                  // e_phnum
  AppendU32(elf, 1);            // PT_LOAD
  AppendU32(elf, 4);            // readable
  AppendU64(elf, 120);          // offset: right after this header
  AppendU64(elf, 0);            // address
  AppendU64(elf, 0);            // physical address
  AppendU64(elf, segmentSize);  // bytes in the file
  AppendU64(elf, segmentSize);  // bytes in memory
  AppendU64(elf, 4096);         // alignment
  return elf;
}

// The block that `bytes` encode to, with its stream in `stream`.
format::Block Encode(const std::string& bytes, std::string& stream) {
  BlockEncoder encoder([&](const char* data, size_t size) { return stream.append(data, size), true; });
  EXPECT_TRUE(encoder.Start(bytes.size()) && encoder.Add(bytes.data(), bytes.size()) &&
              encoder.Finish());
  return {stream.size(), bytes.size(), encoder.Dictionary()};
}

TEST(LargePayload, AFileOver4GigabytesAtAnOffsetOver4GigabytesReadsBack) {
  std::string zeros, tailStream;
  const format::Block zeroBlock = Encode(std::string(16 << 20, '\0'), zeros);
  const std::string tail = "the file after the large one";
  const format::Block tailBlock = Encode(tail, tailStream);
  format::Index index;
  std::string data;
  const int zeroBlocks = static_cast<int>(kFourGigabytes / (16 << 20)) + 1;
  for (int block = 0; block < zeroBlocks; ++block) {
    index.blocks.push_back(zeroBlock);
    data += zeros;
  }
  index.blocks.push_back(tailBlock);
  data += tailStream;
  const uint64_t largeSize = uint64_t{16 << 20} * zeroBlocks;
  index.entries = {{"large.bin", largeSize}, {"after.txt", tail.size()}};
  format::Header header;
  header.chunkSize = 64 << 10;
  header.dataSize = data.size();
  for (uint64_t at = 0; at < data.size(); at += header.chunkSize) {
    const size_t size = static_cast<size_t>(std::min<uint64_t>(header.chunkSize, data.size() - at));
    index.chunkChecksums.push_back(Crc32(data.data() + at, size));
  }
  const std::string indexBytes = format::EncodeIndex(index);
  header.indexSize = indexBytes.size();
  header.indexChecksum = Crc32(indexBytes.data(), indexBytes.size());

  const std::string stub = ElfWithSegment(kFourGigabytes + 12345);
  const uint64_t imageEnd = stub.size() + kFourGigabytes + 12345;
  const fs::path file =
      fs::temp_directory_path() / ("large-payload-" + std::to_string(std::random_device()()));
  {
    std::ofstream out(file, std::ios::binary);
    out << stub;
    out.seekp(static_cast<std::streamoff>(imageEnd));  // the segment's bytes stay a hole
    out << format::EncodeHeader(header) << data << indexBytes;
    ASSERT_TRUE(out.good());
  }
  std::unique_ptr<Reader> reader;
  const OpenResult opened = Reader::Open(HostFileSource::Open(file.string()), reader);
  ASSERT_EQ(opened, OpenResult::kOk);
  EXPECT_EQ(reader->StubLength(), imageEnd);
  EXPECT_EQ(reader->Find("large.bin")->size, largeSize);
  EXPECT_TRUE(reader->Verify());
  // The file after the large one first: its block alone is decoded, at a place past 4 GB.
  std::string after;
  EXPECT_TRUE(reader->Read(*reader->Find("after.txt"), [&](const char* bytes, size_t size) {
    return after.append(bytes, size), true;
  }));
  EXPECT_EQ(after, tail);
  uint64_t total = 0;
  bool allZero = true;
  const std::string zero(1 << 20, '\0');
  EXPECT_TRUE(reader->Read(*reader->Find("large.bin"), [&](const char* bytes, size_t size) {
    total += size;
    allZero = allZero && size <= zero.size() && std::memcmp(bytes, zero.data(), size) == 0;
    return true;
  }));
  EXPECT_EQ(total, largeSize);
  EXPECT_TRUE(allZero);
  reader.reset();
  fs::remove(file);
}

}  // namespace
}  // namespace payload
