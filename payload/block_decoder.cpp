#include "payload/block_decoder.h"

#include <algorithm>

#include "payload/checksum.h"
#include "payload/payload_format.h"
#include "xz.h"

namespace payload {

namespace {

constexpr size_t kOutputSize = 64 << 10;

}  // namespace

void BlockDecoder::Deleter::operator()(xz_dec* decoder) const { xz_dec_end(decoder); }

BlockDecoder::BlockDecoder() = default;
BlockDecoder::~BlockDecoder() = default;

void BlockDecoder::Restart() {
  if (decoder_) xz_dec_reset(decoder_.get());
}

bool BlockDecoder::Run(const char* input, size_t size, uint64_t remaining, Step& step) {
  if (!decoder_) {
    Crc32(nullptr, 0);  // the stream's own headers are summed with the same table
    decoder_.reset(xz_dec_init(XZ_DYNALLOC, format::kMaxDictionary));
    output_.reset(new (std::nothrow) char[kOutputSize]);
    if (!decoder_ || !output_) {
      decoder_.reset();
      return false;
    }
  }
  // One byte of room beyond what is declared shows a stream that would give more.
  xz_buf buffer = {};
  buffer.in = reinterpret_cast<const uint8_t*>(input);
  buffer.in_size = size;
  buffer.out = reinterpret_cast<uint8_t*>(output_.get());
  buffer.out_size = static_cast<size_t>(std::min<uint64_t>(kOutputSize, remaining + 1));
  const xz_ret result = xz_dec_run(decoder_.get(), &buffer);
  step.consumed = buffer.in_pos;
  step.produced = buffer.out_pos;
  step.output = output_.get();
  step.ended = result == XZ_STREAM_END;
  return (result == XZ_OK || result == XZ_STREAM_END) && buffer.out_pos <= remaining;
}

}  // namespace payload
