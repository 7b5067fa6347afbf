// The reader of Windows bitmap files behind DecodeBitmap. Every field of the file is untrusted:
// each offset and length is checked against the bytes actually there before it is used, and the
// picture's size is capped before anything is allocated, so a hostile header yields nothing
// rather than a crash or a huge allocation.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/little_endian.h"
#include "resources/art.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER; the later headers only add fields
constexpr uint32_t kLargestHeaderSize = 124;  // BITMAPV5HEADER
constexpr uint32_t kBiRgb = 0;

struct Layout {
  int64_t Width = 0;
  int64_t Height = 0;  // always positive here; TopDown tells the row order
  bool TopDown = false;
  int BitsPerPixel = 0;
  size_t PaletteAt = 0;
  uint32_t PaletteSize = 0;
  size_t PixelsAt = 0;
  size_t RowBytes = 0;
};

// Reads and checks the headers; nothing when they describe no picture we can read or promise
// more bytes than the file holds.
std::optional<Layout> ReadLayout(std::string_view file) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
    return std::nullopt;
  const uint32_t pixelsAt = ReadU32(file, 10);
  const uint32_t headerSize = ReadU32(file, 14);
  if (headerSize < kInfoHeaderSize || headerSize > kLargestHeaderSize ||
      kFileHeaderSize + headerSize > file.size())
    return std::nullopt;

  Layout layout;
  const int32_t width = int32_t(ReadU32(file, 18));
  const int32_t height = int32_t(ReadU32(file, 22));
  const uint16_t planes = ReadU16(file, 26);
  layout.BitsPerPixel = ReadU16(file, 28);
  const uint32_t compression = ReadU32(file, 30);
  const uint32_t colorsUsed = ReadU32(file, 46);
  if (width <= 0 || height == 0 || planes != 1 || compression != kBiRgb) return std::nullopt;
  const int bits = layout.BitsPerPixel;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;

  layout.Width = width;
  layout.TopDown = height < 0;
  layout.Height = height < 0 ? -int64_t{height} : int64_t{height};
  if (layout.Width * layout.Height > kMaxBitmapPixels) return std::nullopt;

  layout.PaletteAt = kFileHeaderSize + headerSize;
  if (bits <= 8) {
    const uint32_t fullPalette = 1u << bits;
    layout.PaletteSize = colorsUsed == 0 ? fullPalette : colorsUsed;
    if (layout.PaletteSize > fullPalette) return std::nullopt;
  }
  const size_t paletteEnd = layout.PaletteAt + size_t{layout.PaletteSize} * 4;
  if (pixelsAt < paletteEnd || pixelsAt > file.size()) return std::nullopt;
  layout.PixelsAt = pixelsAt;

  // Rows are padded to whole 32-bit words.
  layout.RowBytes = size_t((layout.Width * bits + 31) / 32 * 4);
  if (int64_t(layout.RowBytes) * layout.Height > int64_t(file.size() - pixelsAt))
    return std::nullopt;
  return layout;
}

// The colour of pixel `x` in a row, as 0xRRGGBB; nothing when a palette index lies beyond the
// palette the file carries.
std::optional<uint32_t> PixelColor(std::string_view file, const Layout& layout,
                                   std::string_view row, int64_t x) {
  const int bits = layout.BitsPerPixel;
  if (bits >= 24) {
    const size_t at = size_t(x) * size_t(bits / 8);
    return ReadU24(row, at);
  }
  const int64_t bitOffset = x * bits;
  const uint8_t byte = uint8_t(row[size_t(bitOffset / 8)]);
  const int shift = 8 - bits - int(bitOffset % 8);
  const uint32_t index = (byte >> shift) & ((1u << bits) - 1);
  if (index >= layout.PaletteSize) return std::nullopt;
  // Palette entries are stored blue, green, red, unused.
  const size_t at = layout.PaletteAt + size_t{index} * 4;
  return ReadU24(file, at);
}

}  // namespace

std::optional<RgbaImage> DecodeBitmap(std::string_view bitmapFile,
                                      std::optional<uint32_t> transparentRgb) {
  const std::optional<Layout> layout = ReadLayout(bitmapFile);
  if (!layout) return std::nullopt;
  RgbaImage image;
  image.Width = int(layout->Width);
  image.Height = int(layout->Height);
  image.Pixels.resize(size_t(layout->Width * layout->Height) * 4);
  uint8_t* out = image.Pixels.data();
  for (int64_t y = 0; y < layout->Height; ++y) {
    // Rows are stored bottom-up unless the height was negative.
    const int64_t stored = layout->TopDown ? y : layout->Height - 1 - y;
    const std::string_view row =
        bitmapFile.substr(layout->PixelsAt + size_t(stored) * layout->RowBytes, layout->RowBytes);
    for (int64_t x = 0; x < layout->Width; ++x) {
      const std::optional<uint32_t> rgb = PixelColor(bitmapFile, *layout, row, x);
      if (!rgb) return std::nullopt;
      *out++ = uint8_t(*rgb >> 16);
      *out++ = uint8_t(*rgb >> 8);
      *out++ = uint8_t(*rgb);
      *out++ = transparentRgb && *rgb == (*transparentRgb & 0xFFFFFF) ? 0 : 255;
    }
  }
  return image;
}

std::optional<RgbaImage> StripImage(const RgbaImage& strip, int index, int imageWidth) {
  if (imageWidth <= 0 || index < 0 || (int64_t{index} + 1) * imageWidth > strip.Width ||
      strip.Height < 0 || strip.Pixels.size() != size_t(strip.Width) * size_t(strip.Height) * 4)
    return std::nullopt;
  RgbaImage image;
  image.Width = imageWidth;
  image.Height = strip.Height;
  const size_t rowBytes = size_t(imageWidth) * 4;
  image.Pixels.resize(rowBytes * size_t(strip.Height));
  for (int y = 0; y < strip.Height; ++y) {
    const size_t from = (size_t(y) * size_t(strip.Width) + size_t(index) * size_t(imageWidth)) * 4;
    std::copy_n(strip.Pixels.begin() + ptrdiff_t(from), rowBytes,
                image.Pixels.begin() + ptrdiff_t(size_t(y) * rowBytes));
  }
  return image;
}
