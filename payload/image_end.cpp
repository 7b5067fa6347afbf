#include "payload/image_end.h"

#include <algorithm>
#include <string_view>

#include "base/little_endian.h"

namespace payload {

namespace {

// Holds the bytes of one header or table record, read from the source into a fixed buffer.
struct Record {
  char bytes[96];
  std::string_view view() const { return std::string_view(bytes, sizeof bytes); }
};

// `size` bytes (at most those of a Record) at `offset`, or false when the source lacks them.
bool Read(const ByteSource& source, uint64_t offset, size_t size, Record& record) {
  record = {};
  return offset <= source.Size() && size <= source.Size() - offset &&
         source.ReadAt(offset, record.bytes, size);
}

bool PeImageEnd(const ByteSource& source, uint64_t& end) {
  Record dos, pe, section;
  if (!Read(source, 0, 64, dos) || dos.view().substr(0, 2) != "MZ") return false;
  const uint64_t at = ReadU32(dos.view(), 0x3C);
  // The file header and the optional header up to SizeOfHeaders, which lies at the same place in
  // PE32 and PE32+.
  if (!Read(source, at, 24 + 64, pe) || pe.view().substr(0, 4) != std::string_view("PE\0\0", 4))
    return false;
  const uint16_t sectionCount = ReadU16(pe.view(), 6);
  const uint32_t symbolTable = ReadU32(pe.view(), 8);
  const uint32_t symbolCount = ReadU32(pe.view(), 12);
  const uint16_t optionalSize = ReadU16(pe.view(), 20);
  if (optionalSize < 64) return false;
  const uint64_t sectionTable = at + 24 + optionalSize;
  end = std::max<uint64_t>(ReadU32(pe.view(), 24 + 60), sectionTable + sectionCount * 40u);
  for (uint64_t i = 0; i < sectionCount; ++i) {
    if (!Read(source, sectionTable + i * 40, 40, section)) return false;
    const uint32_t rawSize = ReadU32(section.view(), 16);
    if (rawSize != 0) end = std::max(end, uint64_t{ReadU32(section.view(), 20)} + rawSize);
  }
  // A stripped image may keep a stale symbol table pointer with no symbols (MinGW's -s does):
  // only a table that holds symbols is there.
  if (symbolTable != 0 && symbolCount != 0) {
    // The string table follows the symbols and begins with its own length.
    const uint64_t stringTable = uint64_t{symbolTable} + uint64_t{symbolCount} * 18;
    if (!Read(source, stringTable, 4, section)) return false;
    end = std::max(end, stringTable + ReadU32(section.view(), 0));
  }
  return end <= source.Size();
}

// The fields of an ELF header and program header that say where the image's bytes lie, by class.
struct ElfLayout {
  bool wide;  // 64-bit: offsets and sizes of 8 bytes, else 4
  size_t programTable, sectionTable, headerSize, programEntrySize, programCount, sectionEntrySize,
      sectionCount, segmentOffset, segmentFileSize;
};
constexpr ElfLayout kElf32 = {false, 28, 32, 40, 42, 44, 46, 48, 4, 16};
constexpr ElfLayout kElf64 = {true, 32, 40, 52, 54, 56, 58, 60, 8, 32};

uint64_t Word(const Record& record, size_t at, bool wide) {
  return wide ? ReadU64(record.view(), at) : ReadU32(record.view(), at);
}

// The linker writes the section header table last, after every section's bytes, so the image
// ends with it or with the last segment's file bytes, whichever lies further.
bool ElfImageEnd(const ByteSource& source, uint64_t& end) {
  Record header, segment;
  if (!Read(source, 0, 64, header) || header.view().substr(0, 4) != "\x7F" "ELF" ||
      (header.bytes[4] != 1 && header.bytes[4] != 2) || header.bytes[5] != 1)
    return false;
  const ElfLayout& elf = header.bytes[4] == 2 ? kElf64 : kElf32;
  const uint64_t programTable = Word(header, elf.programTable, elf.wide);
  const uint64_t programEntrySize = ReadU16(header.view(), elf.programEntrySize);
  const uint64_t programCount = ReadU16(header.view(), elf.programCount);
  const uint64_t sectionTable = Word(header, elf.sectionTable, elf.wide);
  if (sectionTable > source.Size() || programTable > source.Size() ||
      (programCount != 0 && programEntrySize < elf.segmentFileSize + 8))
    return false;
  end = std::max<uint64_t>({ReadU16(header.view(), elf.headerSize),
                            sectionTable + uint64_t{ReadU16(header.view(), elf.sectionEntrySize)} *
                                               ReadU16(header.view(), elf.sectionCount),
                            programTable + programCount * programEntrySize});
  for (uint64_t i = 0; i < programCount; ++i) {
    if (!Read(source, programTable + i * programEntrySize, elf.segmentFileSize + 8, segment))
      return false;
    const uint64_t offset = Word(segment, elf.segmentOffset, elf.wide);
    const uint64_t size = Word(segment, elf.segmentFileSize, elf.wide);
    if (offset > source.Size() || size > source.Size() - offset) return false;
    end = std::max(end, offset + size);
  }
  return end <= source.Size();
}

}  // namespace

bool ImageEnd(const ByteSource& source, uint64_t& end) {
  return PeImageEnd(source, end) || ElfImageEnd(source, end);
}

}  // namespace payload
