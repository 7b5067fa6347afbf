// Feeds arbitrary bytes to the payload reader twice: as all that follows an executable image
// (header, data and index untrusted), and as the data and index of a payload whose checksums the
// target makes match, so that the index checks and the decoder see crafted input too. Neither may
// crash, hang, read outside its input or give an entry more bytes than its size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/little_endian.h"
#include "payload/checksum.h"
#include "payload/payload_format.h"
#include "payload/payload_reader.h"
#include "payload/string_source.h"

namespace {

using namespace payload;

// The smallest ELF image: its 64-byte header and nothing else.
std::string Stub() {
  std::string elf(64, '\0');
  elf.replace(0, 6, "\x7F" "ELF\x02\x01", 6);
  elf[52] = 64;
  return elf;
}

void ReadEverything(const std::string& bytes) {
  std::unique_ptr<Reader> reader;
  if (Reader::Open(std::make_unique<StringSource>(bytes), reader) != OpenResult::kOk) return;
  reader->Verify();
  for (const Entry& entry : reader->Entries()) {
    uint64_t given = 0;
    reader->Read(entry, [&](const char*, size_t size) {
      given += size;
      return true;
    });
    if (given > entry.size) __builtin_trap();
  }
}

// Input: the data's length (4 bytes), the data, then the index.
void ReadSealed(const std::string& input) {
  if (input.size() < 4) return;
  const size_t dataSize = std::min<size_t>(ReadU32(input, 0), input.size() - 4);
  format::Header header;
  header.chunkSize = format::kMinChunkSize;
  header.dataSize = dataSize;
  const std::string data = input.substr(4, dataSize);
  std::string index = input.substr(4 + dataSize);
  format::Index parsed;
  // An index that reads gets the data's true chunk checksums.
  if (format::DecodeIndex(index, header, parsed)) {
    for (size_t chunk = 0; chunk < parsed.chunkChecksums.size(); ++chunk) {
      const std::string bytes = data.substr(chunk * header.chunkSize, header.chunkSize);
      parsed.chunkChecksums[chunk] = Crc32(bytes.data(), bytes.size());
    }
    index = format::EncodeIndex(parsed);
  }
  header.indexSize = index.size();
  header.indexChecksum = Crc32(index.data(), index.size());
  ReadEverything(Stub() + format::EncodeHeader(header) + data + index);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  ReadEverything(Stub() + input);
  ReadSealed(input);
  return 0;
}
