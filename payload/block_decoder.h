#pragma once
// One block's raw LZMA2 stream decoded a step at a time, never giving more than the block
// declared.
#include <cstddef>
#include <cstdint>
#include <memory>

struct xz_dec_lzma2;

namespace payload {

class BlockDecoder {
 public:
  BlockDecoder();
  ~BlockDecoder();
  BlockDecoder(const BlockDecoder&) = delete;
  BlockDecoder& operator=(const BlockDecoder&) = delete;

  // Makes ready for a new stream with the dictionary that LZMA2's property byte names; the
  // dictionary's memory is kept from stream to stream. False when the memory cannot be had or the
  // dictionary is over the format's bound.
  bool Restart(uint8_t dictionary);

  struct Step {
    size_t consumed = 0;            // input bytes taken
    size_t produced = 0;            // bytes decoded into `output`
    const char* output = nullptr;   // valid until the next step
    bool ended = false;             // the stream's end mark was reached
  };
  // Decodes from `input`, of which the stream may take any part, at most `wanted` bytes (at
  // least 1), so that nothing is decoded beyond what a read asks for. False when the stream is
  // damaged or decodes to more than `remaining`.
  bool Run(const char* input, size_t size, uint64_t remaining, uint64_t wanted, Step& step);

 private:
  struct Deleter {
    void operator()(xz_dec_lzma2* decoder) const;
  };
  std::unique_ptr<xz_dec_lzma2, Deleter> decoder_;
  std::unique_ptr<char[]> output_;
};

}  // namespace payload
