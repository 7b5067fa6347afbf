/*
 * Compresses one block with liblzma's raw encoder and passes the result on in pieces of up to 64
 * KB. Start comes first, then Add for each piece of input, then Finish; the last two set the input
 * and let Pump do the work.
 */
#include "payload/block_encoder.h"

#include "payload/payload_format.h"

namespace payload {

BlockEncoder::~BlockEncoder() { lzma_end(&stream_); }

bool BlockEncoder::Start(uint64_t expectedSize) {
  lzma_options_lzma options;
  // The preset call returns true on failure.
  if (lzma_lzma_preset(&options, 9 | LZMA_PRESET_EXTREME)) return false;
  // The smallest power of two that holds the block: a decoder allocates what the stream names.
  uint32_t dictionary = LZMA_DICT_SIZE_MIN;
  while (dictionary < format::kMaxDictionary && dictionary < expectedSize) dictionary <<= 1;
  // A block of 5,000 bytes gets 8,192, doubled once from the minimum of 4,096.
  options.dict_size = dictionary;
  lzma_filter filters[] = {{LZMA_FILTER_LZMA2, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  return lzma_properties_encode(filters, &dictionary_) == LZMA_OK &&
         lzma_raw_encoder(&stream_, filters) == LZMA_OK;
}

bool BlockEncoder::Add(const char* data, size_t size) {
  stream_.next_in = reinterpret_cast<const uint8_t*>(data);
  stream_.avail_in = size;
  return Pump(LZMA_RUN);
}

bool BlockEncoder::Finish() {
  stream_.next_in = nullptr;
  stream_.avail_in = 0;
  return Pump(LZMA_FINISH);
}

bool BlockEncoder::Pump(lzma_action action) {
  uint8_t buffer[64 << 10];
  for (;;) {
    stream_.next_out = buffer;
    stream_.avail_out = sizeof buffer;
    const lzma_ret result = lzma_code(&stream_, action);
    if (result != LZMA_OK && result != LZMA_STREAM_END) return false;
    const size_t produced = sizeof buffer - stream_.avail_out;
    if (produced && !output_(reinterpret_cast<const char*>(buffer), produced)) return false;
    if (result == LZMA_STREAM_END) return true;
    // Input used up is not enough: a full buffer may mean that more output is waiting, so the loop
    // goes round again.
    if (action == LZMA_RUN && stream_.avail_in == 0 && stream_.avail_out != 0) return true;
  }
}

}  // namespace payload
