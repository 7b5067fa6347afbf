#pragma once
// Our reader of PE version resources, answering what GetFileVersionInfoA and VerQueryValueA
// answer. It trusts nothing in the file: a truncated file, a file without a resource section, a
// 64-bit image or garbage gives "no version", never a crash or a hang.
#include <cstdint>
#include <string>

// Random access to the bytes of an image.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Exactly `size` bytes from `offset`; false when the image holds fewer.
  virtual bool ReadAt(uint64_t offset, uint64_t size, std::string& bytes) const = 0;
};

class StringByteSource : public ByteSource {
 public:
  explicit StringByteSource(const std::string& image) : image_(image) {}
  bool ReadAt(uint64_t offset, uint64_t size, std::string& bytes) const override;

 private:
  const std::string& image_;
};

// The version-information block of a 32-bit or 64-bit PE image: the RT_VERSION resource with
// id 1, in the language Windows prefers among its copies (language neutral, else English (United
// States), the user interface's language, else English, else the first). False when there is
// none.
bool FindVersionResource(const ByteSource& image, std::string& block);

// FindVersionResource over the host file `hostPath`.
bool ReadVersionBlock(const std::string& hostPath, std::string& block);

// The first entry of "\VarFileInfo\Translation" in the block: language low, code page high.
bool VersionTranslationOf(const std::string& block, uint32_t& translation);

// "\StringFileInfo\<table>\<name>" of the block as UTF-8 text up to its terminating zero; keys
// compare without regard to A-Z case. False when absent or when its length is below 2.
bool VersionStringOf(const std::string& block, const std::string& table, const std::string& name,
                     std::string& text);
