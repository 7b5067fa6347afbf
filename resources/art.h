#pragma once
// The pictures the executable carries, decoded for drawing. The bytes are embedded in the
// executable at build time, so it stays one file; the names are those of wizard/resource_names.h.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A picture as 8-bit RGBA pixels, rows from the top, Width * Height * 4 bytes.
struct RgbaImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;
};

// The embedded file under `resourceName` (a Windows bitmap file), or empty bytes for a name the
// executable does not carry.
std::string_view EmbeddedArt(std::string_view resourceName);

// The most pixels DecodeBitmap accepts: far beyond any picture we carry (a 2048 x 2048 picture),
// small enough that decoding never allocates more than 16 MB.
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 22;

// Decodes a Windows bitmap file; pixels of `transparentRgb` (0xRRGGBB) get alpha 0, every other
// pixel alpha 255. Read are files with a BITMAPINFOHEADER or a later header, uncompressed
// (BI_RGB) at 1, 4, 8, 24 or 32 bits per pixel, stored bottom-up or top-down, of at most
// kMaxBitmapPixels pixels. Nothing for anything else, and for files whose headers promise more
// than they hold or whose pixels name colours past their palette.
std::optional<RgbaImage> DecodeBitmap(std::string_view bitmapFile,
                                      std::optional<uint32_t> transparentRgb = std::nullopt);

// Image `index` (from 0) of a strip of equally wide images laid side by side, each `imageWidth`
// pixels wide and as high as the strip; columns left over at the right belong to no image.
// Nothing for an index whose image does not lie wholly inside the strip.
std::optional<RgbaImage> StripImage(const RgbaImage& strip, int index, int imageWidth);
