/*
 * Opens a file as a payload byte source, taking its length once at opening and checking each read
 * against it.
 */
#include "system/file_byte_source.h"

#include "system/platform/file_access.h"

namespace {

class FileByteSource : public payload::ByteSource {
 public:
  FileByteSource(platform::OpenFilePtr file, uint64_t size) : file_(std::move(file)), size_(size) {}
  uint64_t Size() const override { return size_; }
  bool ReadAt(uint64_t offset, void* buffer, size_t size) const override {
    // Compared this way round because offset + size could wrap. With size_ 10 and offset 8, up to
    // 2 bytes pass.
    if (offset > size_ || size > size_ - offset) return false;
    return size == 0 || platform::ReadAt(*file_, offset, buffer, size);
  }

 private:
  platform::OpenFilePtr file_;
  uint64_t size_;
};

}  // namespace

std::unique_ptr<payload::ByteSource> OpenByteSource(const std::string& path) {
  platform::OpenFilePtr file = platform::OpenForReading(path);
  uint64_t size = 0;
  if (!file || !platform::OpenFileLength(*file, size)) return nullptr;
  return std::make_unique<FileByteSource>(std::move(file), size);
}
