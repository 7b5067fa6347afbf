#pragma once
// One block of the joined files encoded as a raw LZMA2 stream, at LZMA2's strongest setting. (The x86
// filter made a corpus of 64-bit Windows programs larger, not smaller, so none is used.)
#include <cstddef>
#include <cstdint>
#include <functional>
#include <lzma.h>

namespace payload {

class BlockEncoder {
 public:
  // Receives the stream's bytes as they come; false stops the encoding.
  using Output = std::function<bool(const char* data, size_t size)>;

  explicit BlockEncoder(const Output& output) : output_(output) {}
  ~BlockEncoder();
  BlockEncoder(const BlockEncoder&) = delete;
  BlockEncoder& operator=(const BlockEncoder&) = delete;

  // Starts a stream whose dictionary covers `expectedSize` bytes (up to the format's bound).
  bool Start(uint64_t expectedSize);
  // LZMA2's property byte for the stream's dictionary, which a decoder needs to be told.
  uint8_t Dictionary() const { return dictionary_; }
  bool Add(const char* data, size_t size);
  // Ends the stream, giving its last bytes to the output.
  bool Finish();

 private:
  bool Pump(lzma_action action);
  Output output_;
  lzma_stream stream_ = LZMA_STREAM_INIT;
  uint8_t dictionary_ = 0;
};

}  // namespace payload
