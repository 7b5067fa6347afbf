#pragma once
// A file of the machine the packer runs on, read at any place; for the packer and its tests.
#include <fstream>
#include <memory>
#include <string>

#include "payload/payload_reader.h"

namespace payload {

class HostFileSource final : public ByteSource {
 public:
  // `path` in UTF-8. Null when the file cannot be opened.
  static std::unique_ptr<HostFileSource> Open(const std::string& path);
  uint64_t Size() const override { return size_; }
  bool ReadAt(uint64_t offset, void* buffer, size_t size) const override;

 private:
  mutable std::ifstream file_;
  uint64_t size_ = 0;
};

}  // namespace payload
