/*
 * Reads a host file at any offset through one stream, opened at its end so that the first position
 * gives the size.
 */
#include "payload/host_file_source.h"

#include <filesystem>

namespace payload {

std::unique_ptr<HostFileSource> HostFileSource::Open(const std::string& path) {
  auto source = std::make_unique<HostFileSource>();
  // Through std::filesystem, which takes the UTF-8 name whole on Windows too.
  source->file_.open(std::filesystem::u8path(path), std::ios::binary | std::ios::ate);
  if (!source->file_) return nullptr;
  const std::streamoff size = source->file_.tellg();
  if (size < 0) return nullptr;
  source->size_ = static_cast<uint64_t>(size);
  return source;
}

bool HostFileSource::ReadAt(uint64_t offset, void* buffer, size_t size) const {
  // Subtracting after the first test avoids the overflow that `offset + size` could have.
  if (offset > size_ || size > size_ - offset) return false;
  // A short read leaves the stream failed, and later seeks would fail too.
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(offset));
  file_.read(static_cast<char*>(buffer), static_cast<std::streamsize>(size));
  return file_.gcount() == static_cast<std::streamsize>(size);
}

}  // namespace payload
