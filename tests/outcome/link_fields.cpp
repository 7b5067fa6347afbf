#include "tests/outcome/link_fields.h"

#include <utility>

#include "base/codepage.h"
#include "base/little_endian.h"

namespace {

const uint32_t kHeaderSize = 0x4C;
const uint32_t kHasTargetIdList = 0x01;
const uint32_t kHasLinkInfo = 0x02;
const uint32_t kHasName = 0x04;
const uint32_t kHasRelativePath = 0x08;
const uint32_t kHasWorkingDir = 0x10;
const uint32_t kHasArguments = 0x20;
const uint32_t kHasIconLocation = 0x40;
const uint32_t kIsUnicode = 0x80;
const uint32_t kVolumeIdAndLocalBasePath = 0x01;

// The bytes of a link file, read little-endian. Every read is checked with Has() first, so bytes
// that end early make the reading fail instead of running past their end.
class ByteReader {
 public:
  explicit ByteReader(const std::string& bytes) : bytes_(bytes) {}

  bool Has(size_t at, size_t count) const {
    return at <= bytes_.size() && count <= bytes_.size() - at;
  }
  uint32_t Get(size_t at, size_t width) const {
    return ReadLittleEndian(bytes_, at, static_cast<int>(width));
  }
  // The zero-terminated 8-bit text at `at` (Windows-1252, the code page of the machine the posix
  // layer stands for) in UTF-8, or false when no zero ends it.
  bool ZeroTerminated(size_t at, std::string& text) const {
    const size_t end = at < bytes_.size() ? bytes_.find('\0', at) : std::string::npos;
    if (end == std::string::npos) return false;
    text = Utf8FromAnsi(bytes_.substr(at, end - at));
    return true;
  }

 private:
  const std::string& bytes_;
};

// One StringData entry at `at`: a character count, then the characters, two bytes each in a
// Unicode link. Wine's writer counts a terminating zero in, which the format does not have; it is
// dropped, so both writers read the same.
bool ReadStringData(const ByteReader& reader, size_t& at, bool unicode, std::string& text) {
  if (!reader.Has(at, 2)) return false;
  const size_t count = reader.Get(at, 2);
  const size_t width = unicode ? 2 : 1;
  at += 2;
  if (!reader.Has(at, count * width)) return false;
  std::u16string units;
  for (size_t i = 0; i < count; ++i)
    units += static_cast<char16_t>(reader.Get(at + i * width, width));
  at += count * width;
  if (!units.empty() && units.back() == 0) units.pop_back();
  if (unicode) {
    text = Utf8FromUtf16(units);
  } else {
    text.clear();
    for (char16_t unit : units) text.push_back(static_cast<char>(unit));
    text = Utf8FromAnsi(text);
  }
  return true;
}

const char kMyComputer[] = "\xE0\x4F\xD0\x20\xEA\x3A\x69\x10\xA2\xD8\x08\x00\x2B\x30\x30\x9D";

// The shell items of the LinkTargetIDList whose items start at `at` and end before `end`.
bool ReadIdList(const std::string& bytes, const ByteReader& reader, size_t at, size_t end,
                LinkFields& fields) {
  while (reader.Has(at, 2) && at + 2 <= end) {
    const size_t size = reader.Get(at, 2);
    if (size == 0) return true;
    if (size < 3 || at + size > end) return false;
    const std::string item = bytes.substr(at, size);
    const uint8_t type = static_cast<uint8_t>(item[2]);
    const ByteReader itemReader(item);
    std::string name;
    if (type == 0x1F) {
      fields.IdListKinds += item.compare(4, 16, kMyComputer, 16) == 0 ? 'c' : '?';
    } else if ((type & 0x70) == 0x20 && itemReader.ZeroTerminated(3, name)) {
      fields.IdListKinds += 'v';
      fields.IdListPath += name;
    } else if ((type & 0x70) == 0x30 && size > 14) {
      if (type & 0x04) {  // the name in UTF-16
        std::u16string units;
        for (size_t i = 14; i + 2 <= size && itemReader.Get(i, 2) != 0; i += 2)
          units += static_cast<char16_t>(itemReader.Get(i, 2));
        name = Utf8FromUtf16(units);
      } else if (!itemReader.ZeroTerminated(14, name)) {
        return false;
      }
      fields.IdListKinds += (type & 0x01) ? 'd' : 'f';
      if (!fields.IdListPath.empty() && fields.IdListPath.back() != '\\') fields.IdListPath += '\\';
      fields.IdListPath += name;
    } else {
      fields.IdListKinds += '?';
    }
    at += size;
  }
  return false;
}

bool ReadLinkInfo(const ByteReader& reader, size_t& at, std::string& target) {
  if (!reader.Has(at, 28)) return false;
  const size_t size = reader.Get(at, 4);
  if (!reader.Has(at, size)) return false;
  if (reader.Get(at + 8, 4) & kVolumeIdAndLocalBasePath) {
    std::string base, suffix;
    if (!reader.ZeroTerminated(at + reader.Get(at + 16, 4), base) ||
        !reader.ZeroTerminated(at + reader.Get(at + 24, 4), suffix))
      return false;
    target = base + suffix;
  }
  at += size;
  return true;
}

}  // namespace

bool ReadLinkFields(const std::string& bytes, LinkFields& fields) {
  const ByteReader reader(bytes);
  if (!reader.Has(0, kHeaderSize) || reader.Get(0, 4) != kHeaderSize) return false;
  const uint32_t flags = reader.Get(20, 4);
  fields = LinkFields();
  fields.IconIndex = static_cast<int32_t>(reader.Get(56, 4));
  fields.ShowCommand = reader.Get(60, 4);
  fields.HotKey = static_cast<uint16_t>(reader.Get(64, 2));
  size_t at = kHeaderSize;
  if (flags & kHasTargetIdList) {
    if (!reader.Has(at, 2)) return false;
    const size_t size = reader.Get(at, 2);
    if (!reader.Has(at + 2, size) || !ReadIdList(bytes, reader, at + 2, at + 2 + size, fields))
      return false;
    at += 2 + size;
  }
  if ((flags & kHasLinkInfo) && !ReadLinkInfo(reader, at, fields.Target)) return false;
  const bool unicode = flags & kIsUnicode;
  std::string relativePath;
  const std::pair<uint32_t, std::string*> strings[] = {{kHasName, &fields.Description},
                                                       {kHasRelativePath, &relativePath},
                                                       {kHasWorkingDir, &fields.WorkingDirectory},
                                                       {kHasArguments, &fields.Arguments},
                                                       {kHasIconLocation, &fields.IconFile}};
  for (const auto& [flag, text] : strings)
    if ((flags & flag) && !ReadStringData(reader, at, unicode, *text)) return false;
  return true;
}
