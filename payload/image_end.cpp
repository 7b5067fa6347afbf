#include "payload/image_end.h"

#include <algorithm>
#include <string>

#include "base/little_endian.h"

namespace payload {

namespace {

// `size` bytes at `offset`, or false when the source does not hold them.
bool ReadBytes(const ByteSource& source, uint64_t offset, uint64_t size, std::string& bytes) {
  if (offset > source.Size() || size > source.Size() - offset) return false;
  bytes.resize(static_cast<size_t>(size));
  return source.ReadAt(offset, bytes.data(), bytes.size());
}

bool PeImageEnd(const ByteSource& source, uint64_t& end) {
  std::string dos, headers;
  if (!ReadBytes(source, 0, 64, dos) || dos.compare(0, 2, "MZ") != 0) return false;
  const uint64_t pe = ReadU32(dos, 0x3C);
  if (!ReadBytes(source, pe, 24, headers) || headers.compare(0, 4, "PE\0\0", 4) != 0) return false;
  const uint16_t sectionCount = ReadU16(headers, 6);
  const uint32_t symbolTable = ReadU32(headers, 8);
  const uint32_t symbolCount = ReadU32(headers, 12);
  const uint16_t optionalSize = ReadU16(headers, 20);
  std::string optional, sections;
  // SizeOfHeaders lies at the same place in PE32 and PE32+ optional headers.
  if (optionalSize < 64 || !ReadBytes(source, pe + 24, optionalSize, optional)) return false;
  const uint64_t sectionTable = pe + 24 + optionalSize;
  if (!ReadBytes(source, sectionTable, uint64_t{sectionCount} * 40, sections)) return false;
  end = std::max<uint64_t>(ReadU32(optional, 60), sectionTable + sections.size());
  for (size_t at = 0; at < sections.size(); at += 40) {
    const uint32_t rawSize = ReadU32(sections, at + 16);
    if (rawSize != 0) end = std::max(end, uint64_t{ReadU32(sections, at + 20)} + rawSize);
  }
  // A stripped image may keep a stale symbol table pointer with no symbols (MinGW's -s does):
  // only a table that holds symbols is there.
  if (symbolTable != 0 && symbolCount != 0) {
    // The string table follows the symbols and begins with its own length.
    std::string strings;
    const uint64_t stringTable = uint64_t{symbolTable} + uint64_t{symbolCount} * 18;
    if (!ReadBytes(source, stringTable, 4, strings)) return false;
    end = std::max(end, stringTable + ReadU32(strings, 0));
  }
  return end <= source.Size();
}

// The fields of an ELF header, program header and section header, by class.
struct ElfLayout {
  int word;  // 4 or 8
  size_t programTable, sectionTable, headerSize, programEntrySize, programCount, sectionEntrySize,
      sectionCount;
  size_t segmentOffset, segmentFileSize, sectionType, sectionOffset, sectionSize;
};
constexpr ElfLayout kElf32 = {4, 28, 32, 40, 42, 44, 46, 48, 4, 16, 4, 16, 20};
constexpr ElfLayout kElf64 = {8, 32, 40, 52, 54, 56, 58, 60, 8, 32, 4, 24, 32};
constexpr uint32_t kSectionNoBits = 8;

uint64_t Word(const std::string& bytes, size_t at, int word) {
  return word == 8 ? ReadU64(bytes, at) : ReadU32(bytes, at);
}

// The furthest end of `count` records of `entrySize` bytes at `table`, each naming `size` bytes
// at `offset` (records that `skip` refuses aside).
template <typename Skip>
bool TableEnd(const ByteSource& source, const ElfLayout& layout, uint64_t table, uint64_t count,
              uint64_t entrySize, size_t offset, size_t size, Skip skip, uint64_t& end) {
  if (count == 0) return true;
  const size_t least = std::max(offset, size) + static_cast<size_t>(layout.word);
  std::string records;
  if (entrySize < least || !ReadBytes(source, table, count * entrySize, records)) return false;
  end = std::max(end, table + records.size());
  for (size_t at = 0; at < records.size(); at += static_cast<size_t>(entrySize)) {
    if (skip(records, at)) continue;
    const uint64_t start = Word(records, at + offset, layout.word);
    const uint64_t length = Word(records, at + size, layout.word);
    if (start > source.Size() || length > source.Size() - start) return false;
    end = std::max(end, start + length);
  }
  return true;
}

bool ElfImageEnd(const ByteSource& source, uint64_t& end) {
  std::string ident, header;
  if (!ReadBytes(source, 0, 16, ident) || ident.compare(0, 4, "\x7F" "ELF", 4) != 0 ||
      ident[5] != 1)
    return false;
  const ElfLayout& layout = ident[4] == 2 ? kElf64 : kElf32;
  if ((ident[4] != 1 && ident[4] != 2) || !ReadBytes(source, 0, layout.sectionCount + 2, header))
    return false;
  end = ReadU16(header, layout.headerSize);
  const auto never = [](const std::string&, size_t) { return false; };
  const auto noBits = [&](const std::string& records, size_t at) {
    return ReadU32(records, at + layout.sectionType) == kSectionNoBits;
  };
  return TableEnd(source, layout, Word(header, layout.programTable, layout.word),
                  ReadU16(header, layout.programCount), ReadU16(header, layout.programEntrySize),
                  layout.segmentOffset, layout.segmentFileSize, never, end) &&
         TableEnd(source, layout, Word(header, layout.sectionTable, layout.word),
                  ReadU16(header, layout.sectionCount), ReadU16(header, layout.sectionEntrySize),
                  layout.sectionOffset, layout.sectionSize, noBits, end) &&
         end <= source.Size();
}

}  // namespace

bool ImageEnd(const ByteSource& source, uint64_t& end) {
  return PeImageEnd(source, end) || ElfImageEnd(source, end);
}

}  // namespace payload
