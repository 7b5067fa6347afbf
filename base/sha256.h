#pragma once
// SHA-256 (FIPS 180-4): a digest that nobody can match with other text on purpose, for checking
// that a file is still the one that was written.
#include <cstddef>
#include <cstdint>
#include <string>

class Sha256 {
 public:
  Sha256();
  void Add(const void* data, size_t size);
  // The digest of everything added, as 64 lower-case hexadecimal digits. Ends the computation.
  std::string HexDigest();

 private:
  void Block(const uint8_t* block);

  uint32_t state_[8];
  uint8_t pending_[64];
  size_t pendingSize_ = 0;
  uint64_t totalSize_ = 0;
};

// The digest of `text` in one call.
std::string Sha256Hex(const std::string& text);
