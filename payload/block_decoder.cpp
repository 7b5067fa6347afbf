#include "payload/block_decoder.h"

#include <algorithm>
#include <new>

#include "payload/payload_format.h"
#include "xz.h"

// XZ Embedded's raw LZMA2 decoder, without its .xz container (the payload's own index and
// checksums stand in for it), as the library's private header declares it.
extern "C" {
xz_dec_lzma2* xz_dec_lzma2_create(xz_mode mode, uint32_t dict_max);
xz_ret xz_dec_lzma2_reset(xz_dec_lzma2* s, uint8_t props);
xz_ret xz_dec_lzma2_run(xz_dec_lzma2* s, xz_buf* b);
void xz_dec_lzma2_end(xz_dec_lzma2* s);
}

namespace payload {

namespace {

constexpr size_t kOutputSize = 64 << 10;

}  // namespace

void BlockDecoder::Deleter::operator()(xz_dec_lzma2* decoder) const { xz_dec_lzma2_end(decoder); }

BlockDecoder::BlockDecoder() = default;
BlockDecoder::~BlockDecoder() = default;

bool BlockDecoder::Restart(uint8_t dictionary) {
  if (!decoder_) {
    decoder_.reset(xz_dec_lzma2_create(XZ_DYNALLOC, format::kMaxDictionary));
    output_.reset(new (std::nothrow) char[kOutputSize]);
    if (!decoder_ || !output_) {
      decoder_.reset();
      return false;
    }
  }
  return xz_dec_lzma2_reset(decoder_.get(), dictionary) == XZ_OK;
}

bool BlockDecoder::Run(const char* input, size_t size, uint64_t remaining, uint64_t wanted,
                       Step& step) {
  // One byte of room beyond what is declared shows a stream that would give more.
  xz_buf buffer = {};
  buffer.in = reinterpret_cast<const uint8_t*>(input);
  buffer.in_size = size;
  buffer.out = reinterpret_cast<uint8_t*>(output_.get());
  buffer.out_size = static_cast<size_t>(std::min({uint64_t{kOutputSize}, remaining + 1, wanted}));
  const xz_ret result = xz_dec_lzma2_run(decoder_.get(), &buffer);
  step.consumed = buffer.in_pos;
  step.produced = buffer.out_pos;
  step.output = output_.get();
  step.ended = result == XZ_STREAM_END;
  return (result == XZ_OK || result == XZ_STREAM_END) && buffer.out_pos <= remaining;
}

}  // namespace payload
