// The payload format end to end: what the writer packs, the reader finds and gives back byte for
// byte; and a payload that is truncated, altered or crafted is refused, never trusted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "base/little_endian.h"
#include "payload/checksum.h"
#include "payload/host_file_source.h"
#include "payload/image_end.h"
#include "payload/payload_format.h"
#include "payload/payload_reader.h"
#include "payload/payload_writer.h"
#include "payload/string_source.h"

namespace payload {
namespace {

namespace fs = std::filesystem;

// The smallest ELF image: its 64-byte header and nothing else.
std::string MinimalElf() {
  std::string elf(64, '\0');
  // The literal is split because E is a hex digit and would be read as part of the \x7F escape.
  // The last two bytes mark a 64-bit, little-endian file. The section header fields stay zero, so
  // the image ends with this header.
  elf.replace(0, 6, "\x7F" "ELF\x02\x01", 6);
  elf[52] = 64;  // e_ehsize
  return elf;
}

// A PE image of headers and one section of 0x200 raw bytes at 0x200.
std::string MinimalPe() {
  std::string pe(0x400, '\0');
  pe.replace(0, 2, "MZ");
  // The field at 0x3C holds the offset of the PE signature, and the offsets below count from
  // there.
  pe[0x3C] = 0x40;
  // The length is passed because the literal holds NUL bytes, at which a plain C string would end.
  pe.replace(0x40, 4, "PE\0\0", 4);
  pe[0x40 + 6] = 1;                              // one section
  pe[0x40 + 20] = static_cast<char>(0xE0);       // optional header size
  pe.replace(0x40 + 24 + 60, 2, "\x00\x02", 2);  // SizeOfHeaders 0x200
  // The section table follows the 4-byte signature, the 20-byte file header and the optional
  // header: 0x40 + 24 + 0xE0 = 0x138. The size field set above must agree with this 0xE0. The
  // section's raw bytes then run from 0x200 to 0x400, which is the whole file.
  const size_t section = 0x40 + 24 + 0xE0;
  pe.replace(section + 16, 3, "\x00\x02\x00", 3);  // SizeOfRawData
  pe.replace(section + 20, 3, "\x00\x02\x00", 3);  // PointerToRawData
  return pe;
}

// The same seed gives the same bytes on every run, so a failure can be repeated. Such bytes hardly
// compress, which keeps the packed data large enough to span several chunks.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// A folder of the host for one test, removed with all in it.
class HostFolder {
 public:
  HostFolder() {
    // The random number keeps test processes running at the same time out of each other's folders.
    path_ = fs::temp_directory_path() /
            ("payload-test-" + std::to_string(std::random_device()()));
    fs::create_directories(path_);
  }
  ~HostFolder() { fs::remove_all(path_); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const fs::path file = path_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anyone gets the path to read.
    std::ofstream(file, std::ios::binary).write(bytes.data(), bytes.size());
    return file.string();
  }
  std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

// A file that cannot be opened gives an empty string, not an error.
std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PackedFile {
  std::string name;
  std::string bytes;
};

// Packs `files` behind `stub` and gives the whole packed executable.
std::string Pack(const std::string& stub, const std::vector<PackedFile>& files,
                 uint64_t blockSize = kBlockSize) {
  // The folder must outlive the final read: its destructor removes the output, but only after the
  // returned string has been built.
  HostFolder folder;
  std::vector<FileToPack> toPack;
  // On the host the inputs are called in0, in1 and so on, so backslashes and letter case in the
  // packed names never reach the host's file system.
  for (size_t i = 0; i < files.size(); ++i)
    toPack.push_back({files[i].name, folder.Write("in" + std::to_string(i), files[i].bytes)});
  PackTotals totals;
  const std::string error = WritePackedExecutable(folder.Write("stub", stub), toPack,
                                                  folder.PathOf("out"), nullptr, totals, blockSize);
  // EXPECT, since the fatal ASSERT form cannot be used in a function that returns a value.
  EXPECT_EQ(error, "");
  return ReadHostFile(folder.PathOf("out"));
}

OpenResult OpenBytes(const std::string& bytes, std::unique_ptr<Reader>& reader) {
  return Reader::Open(std::make_unique<StringSource>(bytes), reader);
}

// The entry's bytes, or "<damaged>" when the reader refused them.
std::string ReadAll(const Reader& reader, const Entry& entry) {
  std::string bytes;
  // This sink never stops the read, so false can only mean that the reader refused. Bytes gathered
  // before the refusal are dropped in favour of the marker.
  const bool read = reader.Read(entry, [&](const char* data, size_t size) {
    bytes.append(data, size);
    return true;
  });
  return read ? bytes : "<damaged>";
}

// Tests pick these by position, so the order matters: 1 is the empty file that the crafted names
// replace, 2 the random one, and 3 the one with mixed case and nested folders.
const std::vector<PackedFile> kFiles = {
    {"install.dat", "[General]\r\nTitle=Demo\r\n"},
    {"empty.txt", ""},
    {"bin\\program.exe", RandomBytes(300000, 1)},  // crosses checksum chunks
    {"bin\\lib\\Readme.TXT", std::string(100000, 'a') + "end"},
};

TEST(PayloadRoundTrip, GivesBackEveryFileByteForByteInAnyOrder) {
  for (const uint64_t blockSize : {kBlockSize, uint64_t{4096}}) {  // one block, and many
    SCOPED_TRACE(blockSize);
    const std::string packed = Pack(MinimalElf(), kFiles, blockSize);
    std::unique_ptr<Reader> reader;
    ASSERT_EQ(OpenBytes(packed, reader), OpenResult::kOk);
    EXPECT_EQ(reader->StubLength(), MinimalElf().size());
    EXPECT_TRUE(reader->Verify());
    ASSERT_EQ(reader->Entries().size(), kFiles.size());
    // Backwards, then forwards, then one twice: each read finds its place again.
    for (size_t i = kFiles.size(); i-- > 0;) {
      EXPECT_EQ(reader->Entries()[i].name, kFiles[i].name);
      EXPECT_EQ(reader->Entries()[i].size, kFiles[i].bytes.size());
      EXPECT_EQ(ReadAll(*reader, reader->Entries()[i]), kFiles[i].bytes);
    }
    // The second read of 3 asks for bytes before the point where decoding stopped, which makes the
    // reader start its block again.
    for (size_t i : {0, 1, 2, 3, 3})
      EXPECT_EQ(ReadAll(*reader, reader->Entries()[i]), kFiles[i].bytes) << kFiles[i].name;
  }
}

TEST(PayloadRoundTrip, FindsNamesInAnyLetterCaseWithEitherSeparator) {
  std::unique_ptr<Reader> reader;
  ASSERT_EQ(OpenBytes(Pack(MinimalElf(), kFiles), reader), OpenResult::kOk);
  const Entry* found = reader->Find("BIN/lib\\readme.txt");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name, "bin\\lib\\Readme.TXT");
  // A folder is not an entry, and neither is a file name without its folders: only the whole
  // relative path matches.
  EXPECT_EQ(reader->Find("bin"), nullptr);
  EXPECT_EQ(reader->Find("readme.txt"), nullptr);
  // A copy of an entry reads as the entry does.
  const Entry copy = *found;
  // The copy lies outside the reader's own list, so Read looks it up by name and then requires the
  // sizes to agree.
  EXPECT_EQ(ReadAll(*reader, copy), kFiles[3].bytes);
}

TEST(PayloadRoundTrip, ASinkThatStopsEndsTheReadButNotTheReader) {
  std::unique_ptr<Reader> reader;
  ASSERT_EQ(OpenBytes(Pack(MinimalElf(), kFiles, 4096), reader), OpenResult::kOk);
  EXPECT_FALSE(reader->Read(reader->Entries()[2], [](const char*, size_t) { return false; }));
  // The refused bytes were already decoded, so the reader's position is past the start of this
  // entry. The next read has to restart the block and give all of them again.
  EXPECT_EQ(ReadAll(*reader, reader->Entries()[2]), kFiles[2].bytes);
  EXPECT_EQ(ReadAll(*reader, reader->Entries()[3]), kFiles[3].bytes);
}

TEST(PayloadRoundTrip, ThePayloadFollowsTheImageWhateverIsAppendedAfterIt) {
  // A signature is appended after packing; an earlier payload in the stub is dropped.
  const std::string signature = RandomBytes(5000, 2);
  // The third stub is itself a packed executable. Its image still ends at 0x400, so the writer has
  // to put the new payload there, in place of the old one.
  for (const std::string& stub : {MinimalPe(), MinimalElf(), Pack(MinimalPe(), {{"old", "x"}})}) {
    const std::string packed = Pack(stub, kFiles) + signature;
    std::unique_ptr<Reader> reader;
    ASSERT_EQ(OpenBytes(packed, reader), OpenResult::kOk);
    // Only the first StubLength bytes are compared, because the third stub string is longer than
    // the image it begins with.
    EXPECT_EQ(packed.substr(0, reader->StubLength()), stub.substr(0, reader->StubLength()));
    EXPECT_TRUE(reader->Verify());
    EXPECT_EQ(ReadAll(*reader, reader->Entries()[2]), kFiles[2].bytes);
  }
}

TEST(PayloadRoundTrip, AnExecutableWithoutPayloadIsAFolderSetup) {
  const std::string signature = RandomBytes(5000, 3);
  // An image that ends with the file has nothing behind it, and a signature behind one does not
  // start with the magic. Both mean no payload, as opposed to a damaged one.
  for (const std::string& bytes :
       {MinimalElf(), MinimalPe(), MinimalPe() + signature, std::string("plain text"),
        std::string()}) {
    std::unique_ptr<Reader> reader;
    EXPECT_EQ(OpenBytes(bytes, reader), OpenResult::kNone);
    // Open sets the reader only on kOk, so it is still null here.
    EXPECT_EQ(reader, nullptr);
  }
}

TEST(ImageEnd, FindsTheEndOfTheTestProgramItself) {
  // A real ELF image built by this toolchain: its section headers end the file.
  const std::string self = ReadHostFile("/proc/self/exe");
  uint64_t end = 0;
  ASSERT_TRUE(ImageEnd(StringSource(self), end));
  EXPECT_EQ(end, self.size());
}

// The header, index and data of a packed executable, taken apart so that a test can alter one and
// put it back together with every checksum made to match again: what someone crafting a payload
// would do.
struct TakenApart {
  std::string stub, data;
  format::Header header;
  format::Index index;

  // The order matters: the image end locates the header, and the decoded header gives the length
  // of the data and the start of the index. Nothing may follow the index in the input, since
  // DecodeIndex refuses leftover bytes.
  explicit TakenApart(const std::string& packed) {
    uint64_t end = 0;
    EXPECT_TRUE(ImageEnd(StringSource(packed), end));
    stub = packed.substr(0, end);
    EXPECT_TRUE(format::DecodeHeader(packed.substr(end, format::kHeaderSize), header));
    data = packed.substr(end + format::kHeaderSize, header.dataSize);
    EXPECT_TRUE(format::DecodeIndex(packed.substr(end + format::kHeaderSize + header.dataSize),
                                    header, index));
  }

  // Bytes passed in replace the encoded index, which lets a test supply one that EncodeIndex would
  // not produce. Index size and checksum are worked out again, but the data size is taken from the
  // header as it stands, so a test can make it lie.
  std::string Put(std::string indexBytes = "") const {
    if (indexBytes.empty()) indexBytes = format::EncodeIndex(index);
    format::Header sealed = header;
    sealed.indexSize = indexBytes.size();
    sealed.indexChecksum = Crc32(indexBytes.data(), indexBytes.size());
    return stub + format::EncodeHeader(sealed) + data + indexBytes;
  }
};

// Counts the bytes read through it.
class CountingSource final : public ByteSource {
 public:
  CountingSource(const std::string& bytes, uint64_t& count) : bytes_(bytes), count_(count) {}
  uint64_t Size() const override { return bytes_.Size(); }
  bool ReadAt(uint64_t offset, void* buffer, size_t size) const override {
    // A const method may change this because count_ is a reference: constness covers the
    // reference, not the number behind it.
    count_ += size;
    return bytes_.ReadAt(offset, buffer, size);
  }

 private:
  StringSource bytes_;
  // Refers to the test's own variable, so the test can reset and read it after the source has
  // moved into the reader. That variable must outlive the reader.
  uint64_t& count_;
};

TEST(PayloadRoundTrip, ReadingInIndexOrderReadsTheDataOnce) {
  // An installation reads the files in index order: each read goes on where the last stopped,
  // never again from the block's start.
  std::vector<PackedFile> files;
  // Counting from 100 gives all names the same length, so their alphabetical order is also their
  // numeric order.
  for (unsigned i = 0; i < 40; ++i)
    files.push_back({"file" + std::to_string(100 + i), RandomBytes(25000, i)});
  const std::string packed = Pack(MinimalElf(), files);
  uint64_t count = 0;
  std::unique_ptr<Reader> reader;
  ASSERT_EQ(Reader::Open(std::make_unique<CountingSource>(packed, count), reader), OpenResult::kOk);
  // Opening read the header and index through the same counter; from here on only data reads
  // count.
  count = 0;
  for (size_t i = 0; i < files.size(); ++i)
    ASSERT_EQ(ReadAll(*reader, reader->Entries()[i]), files[i].bytes);
  // Equality means that each chunk was loaded exactly once. Starting a block again for each file
  // would load earlier chunks again and push the count above this.
  EXPECT_EQ(count, TakenApart(packed).header.dataSize);
}

TEST(DamagedPayload, TruncatedOrAlteredBytesAreRefused) {
  const std::string packed = Pack(MinimalElf(), kFiles, 4096);
  const TakenApart parts(packed);
  const size_t dataStart = parts.stub.size() + format::kHeaderSize;
  const size_t indexStart = dataStart + parts.data.size();
  // Flipping one bit always changes the byte, and CRC-32 detects every single-bit error, so these
  // cases do not depend on luck.
  const auto flip = [&](size_t at) {
    std::string bytes = packed;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Three bytes of magic still count as a payload, because Open compares only as many as the file
  // holds; that makes the cut file damaged, not one without a payload. Later cuts leave less room
  // than the header's sizes ask for. Offset 17 from the header's start lies in the data size, and
  // offset 8 is the version.
  const Case refusedOnOpen[] = {
      {"cut inside the magic", packed.substr(0, parts.stub.size() + 3)},
      {"cut inside the header", packed.substr(0, parts.stub.size() + 40)},
      {"cut after the header", packed.substr(0, dataStart)},
      {"cut inside the data", packed.substr(0, dataStart + parts.data.size() / 2)},
      {"cut inside the index", packed.substr(0, indexStart + 10)},
      {"one byte short", packed.substr(0, packed.size() - 1)},
      {"a header byte flipped", flip(parts.stub.size() + 17)},
      {"the version changed", flip(parts.stub.size() + 8)},
      {"an index byte flipped", flip(indexStart + 5)},
      {"the index's last byte flipped", flip(packed.size() - 1)},
  };
  for (const Case& c : refusedOnOpen) {
    std::unique_ptr<Reader> reader;
    EXPECT_EQ(OpenBytes(c.bytes, reader), OpenResult::kDamaged) << c.what;
    EXPECT_EQ(reader, nullptr) << c.what;
  }
  // Altered data passes the index's checks; its chunk's checksum refuses it before decoding.
  for (const size_t at : {dataStart, dataStart + parts.data.size() / 2, indexStart - 1}) {
    std::unique_ptr<Reader> reader;
    ASSERT_EQ(OpenBytes(flip(at), reader), OpenResult::kOk);
    // Verify loads every chunk without decoding, so it finds the flipped bit wherever it lies in
    // the data.
    EXPECT_FALSE(reader->Verify()) << at;
    std::string everything;
    bool allRead = true;
    for (const Entry& entry : reader->Entries()) {
      const std::string bytes = ReadAll(*reader, entry);
      allRead = allRead && bytes != "<damaged>";
    }
    // Entries whose chunks are intact may still read correctly, so the test asks only that at
    // least one is refused.
    EXPECT_FALSE(allRead) << at;
  }
}

TEST(DamagedPayload, CraftedIndexesAreRefused) {
  const TakenApart parts(Pack(MinimalElf(), kFiles, 4096));
  // Entry 1 is empty and keeps its size, so the sums still agree and only the name can be the
  // reason for refusal.
  const auto named = [&](const std::string& name) {
    TakenApart crafted = parts;
    crafted.index.entries[1].name = name;
    return crafted.Put();
  };
  // Each change is made to a fresh copy, so no case carries over into the next.
  const auto altered = [&](const std::function<void(TakenApart&)>& change) {
    TakenApart crafted = parts;
    change(crafted);
    return crafted.Put();
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  // A changed entry size breaks the sum against the blocks, and a changed packed size breaks the
  // sum against the data. Dictionary property 29 means 96 MiB, over the 64 MiB bound, while 41 is
  // beyond the property's range. A missing checksum leaves too few bytes, and an extra one leaves
  // bytes over. The count near the end is 0x7FFFFFFF blocks of 17 bytes, about 36 GB, with no
  // bytes left to hold them; it is refused before anything is allocated.
  const Case cases[] = {
      {"parent folder", named("..\\evil.dll")},
      {"parent folder inside", named("bin\\..\\..\\evil.dll")},
      {"current folder", named(".\\x")},
      {"absolute", named("\\windows\\evil.dll")},
      {"absolute with slash", named("/etc/passwd")},
      {"drive letter", named("C:\\evil.dll")},
      {"drive relative", named("C:evil.dll")},
      {"stream", named("a.txt:hidden")},
      {"empty part", named("bin\\\\x")},
      {"trailing separator", named("bin\\")},
      {"empty name", named("")},
      {"device", named("bin\\nul.txt")},
      {"trailing dot", named("evil.")},
      {"control character", named("a\tb")},
      {"wildcard", named("a*b")},
      {"duplicate in another case", named("INSTALL.DAT")},
      {"a size that lies, larger",
       altered([](TakenApart& p) { p.index.entries[2].size += 1; })},
      {"a size that lies, smaller",
       altered([](TakenApart& p) { p.index.entries[2].size -= 1; })},
      {"a block past the end of the data",
       altered([](TakenApart& p) { p.index.blocks.back().packedSize += 1; })},
      {"a block short of the data",
       altered([](TakenApart& p) { p.index.blocks.back().packedSize -= 1; })},
      {"an empty block", altered([](TakenApart& p) { p.index.blocks.push_back({0, 0}); })},
      {"a dictionary over the bound",
       altered([](TakenApart& p) { p.index.blocks[0].dictionary = 29; })},
      {"a dictionary property LZMA2 does not have",
       altered([](TakenApart& p) { p.index.blocks[0].dictionary = 41; })},
      {"a checksum missing", altered([](TakenApart& p) { p.index.chunkChecksums.pop_back(); })},
      {"a checksum too many", altered([](TakenApart& p) { p.index.chunkChecksums.push_back(0); })},
      {"the data past the end of the file",
       altered([](TakenApart& p) { p.header.dataSize += 1u << 30; })},
      {"sizes beyond any bound", altered([](TakenApart& p) {
         // Block and entry grow by the same amount, so their sums still match and only the bound
         // on the total can refuse them.
         p.index.blocks.back().decodedSize += format::kMaxTotalSize;
         p.index.entries.back().size += format::kMaxTotalSize;
       })},
      {"a count beyond the index", parts.Put(std::string("\xFF\xFF\xFF\x7F", 4))},
      {"bytes after the index", parts.Put(format::EncodeIndex(parts.index) + "x")},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Reader> reader;
    EXPECT_EQ(OpenBytes(c.bytes, reader), OpenResult::kDamaged) << c.what;
  }
  std::unique_ptr<Reader> reader;
  // The control case: an unaltered index passes through the same steps and opens, so the refusals
  // above come from the alterations.
  EXPECT_EQ(OpenBytes(parts.Put(), reader), OpenResult::kOk) << "taken apart and put back";
}

TEST(DamagedPayload, AStreamThatDecodesToMoreOrLessThanDeclaredIsRefused) {
  // One block holding one file: the index is consistent, only the stream disagrees with it.
  const TakenApart parts(Pack(MinimalElf(), {{"a.bin", std::string(200000, 'z')}}));
  for (const int64_t lie : {-1, -100000, 1, 100000}) {
    TakenApart crafted = parts;
    // Adding a negative value to an unsigned size wraps around to a subtraction: 200000 with -1
    // becomes 199999. The entry changes by the same amount, which keeps the index consistent.
    crafted.index.blocks[0].decodedSize += lie;
    crafted.index.entries[0].size += lie;
    std::unique_ptr<Reader> reader;
    // Opening succeeds because it decodes no stream; the lie can only show once the block is read.
    ASSERT_EQ(OpenBytes(crafted.Put(), reader), OpenResult::kOk) << lie;
    EXPECT_TRUE(reader->Verify()) << "the compressed bytes are intact";
    uint64_t given = 0;
    EXPECT_FALSE(reader->Read(reader->Entries()[0], [&](const char*, size_t size) {
      given += size;
      return true;
    })) << lie;
    // The mismatch may show only at the stream's end, after bytes have already reached the sink,
    // so the count need not be zero. The reader cuts what it gives at the entry's declared size.
    EXPECT_LE(given, crafted.index.entries[0].size) << "never more than declared";
  }
}

}  // namespace
}  // namespace payload
