#include "resources/generator/image_files.h"

#include "base/little_endian.h"

namespace {

size_t RowBytes(int width, int bits) { return size_t((width * bits + 31) / 32 * 4); }

// BITMAPINFOHEADER and the palette; an icon's header counts its mask's rows in the height.
void PutInfoAndPalette(std::string& out, const Canvas& picture, int storedHeight) {
  AppendU32(out, 40);
  AppendU32(out, uint32_t(picture.Width));
  AppendU32(out, uint32_t(storedHeight));
  AppendU16(out, 1);   // planes
  AppendU16(out, 4);   // bits per pixel
  AppendU32(out, 0);   // BI_RGB
  AppendU32(out, uint32_t(RowBytes(picture.Width, 4) * size_t(picture.Height)));
  AppendU32(out, 2835);  // 72 dots per inch
  AppendU32(out, 2835);
  AppendU32(out, 16);  // colours used
  AppendU32(out, 0);   // colours important: all
  for (uint32_t rgb : kPaletteRgb) {
    out += char(rgb & 0xFF);
    out += char(rgb >> 8 & 0xFF);
    out += char(rgb >> 16 & 0xFF);
    out += char(0);
  }
}

// The 4-bit rows, bottom-up; `masked` pixels (the transparent ones of an icon) are stored black.
void PutPixels(std::string& out, const Canvas& picture, bool masked) {
  for (int y = picture.Height - 1; y >= 0; --y) {
    std::string row(RowBytes(picture.Width, 4), '\0');
    for (int x = 0; x < picture.Width; ++x) {
      uint8_t index = picture.At(x, y);
      if (masked && index == kTransparent) index = Black;
      row[size_t(x / 2)] = char(uint8_t(row[size_t(x / 2)]) | (x % 2 ? index : index << 4));
    }
    out += row;
  }
}

// The icon's AND mask, one bit per pixel, set where the picture is transparent.
void PutMask(std::string& out, const Canvas& picture) {
  for (int y = picture.Height - 1; y >= 0; --y) {
    std::string row(RowBytes(picture.Width, 1), '\0');
    for (int x = 0; x < picture.Width; ++x)
      if (picture.At(x, y) == kTransparent)
        row[size_t(x / 8)] = char(uint8_t(row[size_t(x / 8)]) | 0x80 >> (x % 8));
    out += row;
  }
}

}  // namespace

std::string BitmapFile(const Canvas& picture) {
  std::string body;
  PutInfoAndPalette(body, picture, picture.Height);
  const uint32_t pixelsAt = uint32_t(14 + body.size());
  PutPixels(body, picture, false);
  std::string file = "BM";
  AppendU32(file, uint32_t(14 + body.size()));
  AppendU32(file, 0);
  AppendU32(file, pixelsAt);
  return file + body;
}

std::string IconFile(const std::vector<Canvas>& sizes) {
  std::vector<std::string> images;
  for (const Canvas& picture : sizes) {
    std::string image;
    PutInfoAndPalette(image, picture, picture.Height * 2);
    PutPixels(image, picture, true);
    PutMask(image, picture);
    images.push_back(image);
  }
  std::string file;
  AppendU16(file, 0);
  AppendU16(file, 1);  // an icon, not a cursor
  AppendU16(file, uint16_t(images.size()));
  uint32_t offset = uint32_t(6 + 16 * images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    file += char(sizes[i].Width);
    file += char(sizes[i].Height);
    file += char(16);  // colours
    file += char(0);
    AppendU16(file, 1);   // planes
    AppendU16(file, 4);   // bits per pixel
    AppendU32(file, uint32_t(images[i].size()));
    AppendU32(file, offset);
    offset += uint32_t(images[i].size());
  }
  for (const std::string& image : images) file += image;
  return file;
}
