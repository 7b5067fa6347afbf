#pragma once
// One block's .xz stream decoded a step at a time, never giving more than the block declared.
#include <cstddef>
#include <cstdint>
#include <memory>

struct xz_dec;

namespace payload {

class BlockDecoder {
 public:
  BlockDecoder();
  ~BlockDecoder();
  BlockDecoder(const BlockDecoder&) = delete;
  BlockDecoder& operator=(const BlockDecoder&) = delete;

  // Makes ready for a new stream; the dictionary's memory is kept for it.
  void Restart();

  struct Step {
    size_t consumed = 0;            // input bytes taken
    size_t produced = 0;            // bytes decoded into `output`
    const char* output = nullptr;   // valid until the next step
    bool ended = false;             // the stream ended, its closing checks passed
  };
  // Decodes from `input`, of which the stream may take any part. False when the stream is
  // damaged, needs a dictionary over the format's bound, or decodes to more than `remaining`.
  bool Run(const char* input, size_t size, uint64_t remaining, Step& step);

 private:
  struct Deleter {
    void operator()(xz_dec* decoder) const;
  };
  std::unique_ptr<xz_dec, Deleter> decoder_;
  std::unique_ptr<char[]> output_;
};

}  // namespace payload
