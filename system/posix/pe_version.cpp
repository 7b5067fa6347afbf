// PE layout: the DOS header points at the "PE\0\0" signature; the COFF header and the optional
// header follow (PE32 or PE32+, which differ in where the data directories start); the resource
// directory (data directory 2) is a three-level tree of type, name and language whose leaf gives
// the resource's address. The version resource is a tree of nodes, each a length, a value length,
// a type (1 text, 0 binary), a UTF-16 key and a value, 32-bit aligned, with its children after it.
#include "system/posix/pe_version.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "base/little_endian.h"
#include "base/text.h"

namespace {

constexpr uint32_t kVersionResourceType = 16;
constexpr uint32_t kVersionResourceId = 1;
constexpr uint32_t kLanguageNeutral = 0;
// The user-interface language of the machine our layer stands for: English (United States), the
// language of its folder names and of the system's own texts.
constexpr uint32_t kUserInterfaceLanguage = 0x0409;
// A language with its sublanguage made neutral: its primary language alone.
constexpr uint32_t kPrimaryLanguageMask = 0x3FF;
constexpr uint32_t kSubdirectoryFlag = 0x80000000;
constexpr uint32_t kResourceDataDirectory = 2;
constexpr uint16_t kPe32Magic = 0x10b;
constexpr uint16_t kPe32PlusMagic = 0x20b;
// A version block's own length is a 16-bit number.
constexpr uint32_t kLargestBlock = 0xFFFF;

struct Section {
  uint32_t address;
  uint32_t rawSize;
  uint32_t rawOffset;
};

class Image {
 public:
  explicit Image(const ByteSource& source) : source_(source) {}

  // Reads the headers; false when this is no PE image with a resource directory.
  bool Open() {
    std::string dos, head, optional, table;
    if (!source_.ReadAt(0, 64, dos) || dos[0] != 'M' || dos[1] != 'Z') return false;
    const uint64_t peOffset = ReadU32(dos, 0x3C);
    if (!source_.ReadAt(peOffset, 24, head) || head.compare(0, 4, std::string("PE\0\0", 4)) != 0)
      return false;
    const uint16_t sectionCount = ReadU16(head, 6);
    const uint16_t optionalSize = ReadU16(head, 20);
    if (optionalSize < 2 || !source_.ReadAt(peOffset + 24, optionalSize, optional)) return false;
    const uint16_t magic = ReadU16(optional, 0);
    const size_t countAt = magic == kPe32Magic ? 92 : magic == kPe32PlusMagic ? 108 : 0;
    const size_t directoryAt = countAt + 4 + 8 * kResourceDataDirectory;
    if (countAt == 0 || optional.size() < directoryAt + 8 ||
        ReadU32(optional, countAt) <= kResourceDataDirectory)
      return false;
    resources_ = ReadU32(optional, directoryAt);
    if (resources_ == 0 ||
        !source_.ReadAt(peOffset + 24 + optionalSize, 40ull * sectionCount, table))
      return false;
    for (size_t at = 0; at < table.size(); at += 40)
      sections_.push_back({ReadU32(table, at + 12), ReadU32(table, at + 16), ReadU32(table, at + 20)});
    return true;
  }

  // `size` bytes at `offset` from the start of the resource directory.
  bool ReadResources(uint64_t offset, uint64_t size, std::string& bytes) const {
    return ReadAddress(resources_ + offset, size, bytes);
  }

  // `size` bytes at the relative virtual address, from the section that holds them in the file.
  bool ReadAddress(uint64_t address, uint64_t size, std::string& bytes) const {
    for (const Section& section : sections_)
      if (address >= section.address && address + size <= uint64_t{section.address} + section.rawSize)
        return source_.ReadAt(section.rawOffset + (address - section.address), size, bytes);
    return false;
  }

 private:
  const ByteSource& source_;
  uint32_t resources_ = 0;
  std::vector<Section> sections_;
};

struct DirectoryEntry {
  uint32_t name;
  uint32_t target;
};

bool ReadDirectory(const Image& image, uint32_t offset, std::vector<DirectoryEntry>& entries) {
  std::string header, table;
  if (!image.ReadResources(offset, 16, header)) return false;
  const uint32_t count = uint32_t{ReadU16(header, 12)} + ReadU16(header, 14);
  if (!image.ReadResources(uint64_t{offset} + 16, 8ull * count, table)) return false;
  for (size_t at = 0; at < table.size(); at += 8)
    entries.push_back({ReadU32(table, at), ReadU32(table, at + 4)});
  return true;
}

// The subdirectory of the entry with the numeric `id`; false when there is none.
bool FindSubdirectory(const Image& image, uint32_t offset, uint32_t id, uint32_t& found) {
  std::vector<DirectoryEntry> entries;
  if (!ReadDirectory(image, offset, entries)) return false;
  for (const DirectoryEntry& entry : entries)
    if (entry.name == id && (entry.target & kSubdirectoryFlag)) {
      found = entry.target & ~kSubdirectoryFlag;
      return true;
    }
  return false;
}

// The copy that Windows' resource loader takes when asked for no language in particular, as
// GetFileVersionInfoA asks: the language-neutral one, else the user interface's language, else
// its primary language with a neutral sublanguage, else the first (the lowest language number).
const DirectoryEntry& PreferredLanguage(const std::vector<DirectoryEntry>& entries) {
  for (uint32_t language : {kLanguageNeutral, kUserInterfaceLanguage,
                            kUserInterfaceLanguage & kPrimaryLanguageMask})
    for (const DirectoryEntry& entry : entries)
      if (entry.name == language) return entry;
  return entries.front();
}

// One node of a version block.
struct VersionNode {
  size_t end;
  uint16_t valueLength;
  std::string key;  // UTF-8
  size_t valueAt;
  size_t childrenAt;
};

size_t Aligned(size_t at) { return (at + 3) & ~size_t{3}; }

// UTF-16 text from `at` up to its zero or `end`, as UTF-8; `at` passes the zero.
std::string Utf8Text(const std::string& block, size_t& at, size_t end, bool& terminated) {
  std::string utf8;
  terminated = false;
  for (; at + 2 <= end; at += 2) {
    uint32_t unit = ReadU16(block, at);
    if (unit == 0) {
      at += 2;
      terminated = true;
      break;
    }
    if (unit >= 0xD800 && unit <= 0xDFFF) unit = 0xFFFD;
    if (unit < 0x80) {
      utf8 += static_cast<char>(unit);
    } else if (unit < 0x800) {
      utf8 += static_cast<char>(0xC0 | unit >> 6);
      utf8 += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | unit >> 12);
      utf8 += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (unit & 0x3F));
    }
  }
  return utf8;
}

bool ReadNode(const std::string& block, size_t at, size_t limit, VersionNode& node) {
  if (at + 6 > limit) return false;
  const uint16_t length = ReadU16(block, at);
  if (length < 6 || at + length > limit) return false;
  node.end = at + length;
  node.valueLength = ReadU16(block, at + 2);
  const bool isText = ReadU16(block, at + 4) == 1;
  size_t position = at + 6;
  bool terminated;
  node.key = Utf8Text(block, position, node.end, terminated);
  if (!terminated) return false;
  node.valueAt = std::min(Aligned(position), node.end);
  const size_t valueBytes = size_t{node.valueLength} * (isText ? 2 : 1);
  node.childrenAt = Aligned(std::min(node.valueAt + valueBytes, node.end));
  return true;
}

// Follows `keys` down from the root node; false when a key is missing or a node is malformed.
bool FindNode(const std::string& block, std::initializer_list<std::string> keys,
              VersionNode& node) {
  if (!ReadNode(block, 0, block.size(), node)) return false;
  for (const std::string& key : keys) {
    const VersionNode parent = node;
    bool found = false;
    for (size_t at = parent.childrenAt; !found && ReadNode(block, at, parent.end, node);
         at = Aligned(node.end))
      found = EqualsIgnoreCase(node.key, key);
    if (!found) return false;
  }
  return true;
}

class FileByteSource : public ByteSource {
 public:
  FileByteSource(int fd, uint64_t size) : fd_(fd), size_(size) {}
  bool ReadAt(uint64_t offset, uint64_t size, std::string& bytes) const override {
    if (offset > size_ || size > size_ - offset) return false;
    bytes.resize(size);
    for (uint64_t done = 0; done < size;) {
      const ssize_t got = pread(fd_, &bytes[done], size - done, static_cast<off_t>(offset + done));
      if (got <= 0) return false;
      done += static_cast<uint64_t>(got);
    }
    return true;
  }

 private:
  int fd_;
  uint64_t size_;
};

}  // namespace

bool StringByteSource::ReadAt(uint64_t offset, uint64_t size, std::string& bytes) const {
  if (offset > image_.size() || size > image_.size() - offset) return false;
  bytes.assign(image_, offset, size);
  return true;
}

bool FindVersionResource(const ByteSource& source, std::string& block) {
  Image image(source);
  uint32_t names, languages;
  if (!image.Open() || !FindSubdirectory(image, 0, kVersionResourceType, names) ||
      !FindSubdirectory(image, names, kVersionResourceId, languages))
    return false;
  std::vector<DirectoryEntry> entries;
  if (!ReadDirectory(image, languages, entries) || entries.empty()) return false;
  const DirectoryEntry& chosen = PreferredLanguage(entries);
  std::string leaf;
  if ((chosen.target & kSubdirectoryFlag) || !image.ReadResources(chosen.target, 16, leaf))
    return false;
  const uint32_t size = std::min(ReadU32(leaf, 4), kLargestBlock);
  return image.ReadAddress(ReadU32(leaf, 0), size, block);
}

bool ReadVersionBlock(const std::string& hostPath, std::string& block) {
  if (hostPath.empty()) return false;
  const int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  bool found = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
               FindVersionResource(FileByteSource(fd, static_cast<uint64_t>(info.st_size)), block);
  close(fd);
  return found;
}

bool VersionTranslationOf(const std::string& block, uint32_t& translation) {
  VersionNode node;
  if (!FindNode(block, {"VarFileInfo", "Translation"}, node) || node.valueLength < 4 ||
      node.valueAt + 4 > node.end)
    return false;
  translation = ReadU32(block, node.valueAt);
  return true;
}

bool VersionStringOf(const std::string& block, const std::string& table, const std::string& name,
                     std::string& text) {
  VersionNode node;
  if (!FindNode(block, {"StringFileInfo", table, name}, node) || node.valueLength < 2) return false;
  size_t at = node.valueAt;
  bool terminated;
  text = Utf8Text(block, at, node.end, terminated);
  return true;
}
