// Feeds arbitrary bytes to the bitmap decoder, with and without a transparent colour, and cuts
// images out of whatever it decodes. Nothing may crash, read outside the input, or decode into
// more pixels than the decoder's cap or a size that disagrees with the pixel buffer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "resources/art.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (std::optional<uint32_t> transparent :
       {std::optional<uint32_t>(), std::optional<uint32_t>(0x008080)}) {
    const std::optional<RgbaImage> image = DecodeBitmap(input, transparent);
    if (!image) continue;
    const size_t pixels = size_t(image->Width) * size_t(image->Height);
    if (image->Width <= 0 || image->Height <= 0 || pixels > size_t(kMaxBitmapPixels) ||
        image->Pixels.size() != pixels * 4)
      __builtin_trap();
    for (int index = 0; index < 3; ++index) StripImage(*image, index, 16);
  }
  return 0;
}
