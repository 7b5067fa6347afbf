// The bitmap decoder against small files made here, field by field, in every format it reads and
// with the header damage a hostile file could carry; then the pictures the executable embeds.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/little_endian.h"
#include "resources/art.h"
#include "wizard/resource_names.h"

namespace {

// Both colour sets below contain it, so decoding with teal transparent changes some pixels of each
// fixture and leaves others opaque.
constexpr uint32_t kTeal = 0x008080;

// A picture given as rows (from the top) of indices into `colours`; written as a palette image
// for 1, 4 and 8 bits per pixel and as direct colours for 24 and 32.
struct Fixture {
  std::vector<uint32_t> colours;
  std::vector<std::vector<int>> rows;
  int bits = 24;
  bool topDown = false;
  uint32_t headerSize = 40;
  uint32_t colorsUsed = 0;  // palette entries written: all of `colours` when set, 2^bits when 0
};

// Builds the info header with the palette, then the pixels, and the 14-byte file header last,
// because that one states the total length and where the pixels start.
std::string Encode(const Fixture& f) {
  const int width = int(f.rows[0].size());
  const int height = int(f.rows.size());
  const bool indexed = f.bits <= 8;
  // With colorsUsed 0 the palette must be full: at 4 bits 16 entries are written, and those past
  // the fixture's colours are black.
  const uint32_t paletteEntries = !indexed ? 0 : f.colorsUsed ? f.colorsUsed : 1u << f.bits;
  // Rows are padded to whole 32-bit words: three pixels of 24 bits are 72 bits, which take three
  // words, so 12 bytes with 3 of them padding.
  const size_t rowBytes = size_t((width * f.bits + 31) / 32 * 4);

  std::string info;
  AppendU32(info, f.headerSize);
  AppendU32(info, uint32_t(width));
  // A negative height is how the format marks rows stored from the top.
  AppendU32(info, uint32_t(f.topDown ? -height : height));
  AppendU16(info, 1);
  AppendU16(info, uint16_t(f.bits));
  AppendU32(info, 0);
  AppendU32(info, uint32_t(rowBytes * size_t(height)));
  AppendU32(info, 2835);
  AppendU32(info, 2835);
  AppendU32(info, f.colorsUsed);
  AppendU32(info, 0);
  // The fields above come to 40 bytes, so this adds nothing to the plain header and 84 zero bytes
  // to one of 124.
  info.resize(f.headerSize, '\0');  // the later headers' extra fields, unused by BI_RGB files
  for (uint32_t i = 0; i < paletteEntries; ++i) {
    const uint32_t rgb = i < f.colours.size() ? f.colours[i] : 0;
    // Colours are stored blue first, the reverse of their order in 0xRRGGBB.
    info += char(rgb & 0xFF);
    info += char(rgb >> 8 & 0xFF);
    info += char(rgb >> 16);
    info += char(0x5A);  // the reserved byte, which must not become alpha
  }
  std::string pixels;
  for (int stored = 0; stored < height; ++stored) {
    // A bottom-up file starts with the last row: of two rows, stored row 0 is row 1 of the
    // fixture.
    const std::vector<int>& row = f.rows[size_t(f.topDown ? stored : height - 1 - stored)];
    std::string bytes(rowBytes, '\0');
    for (int x = 0; x < width; ++x) {
      const int index = row[size_t(x)];
      if (indexed) {
        const int bit = x * f.bits;
        // The leftmost pixel takes the highest bits of its byte. At 4 bits, x = 0 is shifted by 4
        // and x = 1 by 0, and x = 2 begins the next byte.
        bytes[size_t(bit / 8)] =
            char(uint8_t(bytes[size_t(bit / 8)]) | index << (8 - f.bits - bit % 8));
      } else {
        const uint32_t rgb = f.colours[size_t(index)];
        const size_t at = size_t(x) * size_t(f.bits / 8);
        bytes[at] = char(rgb & 0xFF);
        bytes[at + 1] = char(rgb >> 8 & 0xFF);
        bytes[at + 2] = char(rgb >> 16);
        if (f.bits == 32) bytes[at + 3] = char(0x00);  // the unused byte, not alpha
      }
    }
    pixels += bytes;
  }
  std::string file = "BM";
  AppendU32(file, uint32_t(14 + info.size() + pixels.size()));
  AppendU32(file, 0);
  AppendU32(file, uint32_t(14 + info.size()));
  return file + info + pixels;
}

// Worked out from the fixture and not from the encoded file, so the result is the same for either
// row order, header size or bit depth.
std::vector<uint8_t> ExpectedPixels(const Fixture& f, std::optional<uint32_t> transparent) {
  std::vector<uint8_t> pixels;
  for (const std::vector<int>& row : f.rows)
    for (int index : row) {
      const uint32_t rgb = f.colours[size_t(index)];
      pixels.insert(pixels.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb),
                                   uint8_t(transparent && rgb == *transparent ? 0 : 255)});
    }
  return pixels;
}

// Three columns, so that every format's rows need padding; two rows, so that the row order shows.
const std::vector<uint32_t> kSix = {0x112233, 0x445566, kTeal, 0xAABBCC, 0xDDEEFF, 0xFFFFFF};
const std::vector<std::vector<int>> kSixGrid = {{0, 1, 2}, {3, 4, 5}};
const std::vector<uint32_t> kTwo = {0x102030, kTeal};
// The second row is the inverse of the first, so rows read in the wrong order cannot pass for the
// right ones.
const std::vector<std::vector<int>> kTwoGrid = {{1, 0, 1}, {0, 1, 0}};

TEST(DecodeBitmap, ReadsEveryFormatInBothRowOrders) {
  const struct {
    const char* name;
    Fixture fixture;
  } cases[] = {
      {"1 bit", {kTwo, kTwoGrid, 1}},
      {"1 bit top-down", {kTwo, kTwoGrid, 1, true}},
      {"4 bits, full palette", {kSix, kSixGrid, 4}},
      {"4 bits, six colours used", {kSix, kSixGrid, 4, false, 40, 6}},
      {"4 bits, V5 header", {kSix, kSixGrid, 4, true, 124}},
      {"8 bits", {kSix, kSixGrid, 8, false, 40, 6}},
      {"8 bits, V4 header, top-down", {kSix, kSixGrid, 8, true, 108, 6}},
      {"24 bits", {kSix, kSixGrid, 24}},
      {"24 bits top-down", {kSix, kSixGrid, 24, true}},
      {"32 bits", {kSix, kSixGrid, 32}},
      {"32 bits top-down, V5 header", {kSix, kSixGrid, 32, true, 124}},
  };
  for (const auto& c : cases) {
    // Each file is decoded twice: without a transparent colour every alpha must be 255, with teal
    // only the teal pixels may get 0.
    for (std::optional<uint32_t> transparent : {std::optional<uint32_t>(), std::optional(kTeal)}) {
      SCOPED_TRACE(std::string(c.name) + (transparent ? ", teal transparent" : ""));
      const std::optional<RgbaImage> image = DecodeBitmap(Encode(c.fixture), transparent);
      ASSERT_TRUE(image);
      EXPECT_EQ(image->Width, 3);
      EXPECT_EQ(image->Height, 2);
      EXPECT_EQ(image->Pixels, ExpectedPixels(c.fixture, transparent));
    }
  }
}

// Writes a 32-bit field into a copy of a file.
std::string Patched(std::string file, size_t at, uint32_t value) {
  // As many bytes are replaced as the field has, so the file keeps its length and the other fields
  // their places.
  std::string field;
  AppendU32(field, value);
  return file.replace(at, 4, field);
}

// Planes and bits per pixel are neighbours of two bytes each, at 26 and 28; a 32-bit patch of one
// would overwrite what follows it.
std::string Patched16(std::string file, size_t at, uint16_t value) {
  std::string field;
  AppendU16(field, value);
  return file.replace(at, 2, field);
}

TEST(DecodeBitmap, RefusesDamagedAndHostileFiles) {
  const std::string good = Encode({kSix, kSixGrid, 4, false, 40, 6});  // pixels at 14 + 40 + 24
  // The undamaged file has to decode, or the refusals below would prove nothing about the damage.
  ASSERT_TRUE(DecodeBitmap(good));
  // An index past the six colours the palette holds.
  Fixture outside = {kSix, {{0, 1, 2}, {3, 4, 6}}, 4, false, 40, 6};

  // Offsets count from the start of the file: 10 is where the pixels begin, 14 the header size, 18
  // the width, 22 the height, 30 the compression and 46 the colours used. The good file has two
  // rows of 4 bytes, so a height of 3 asks for 12 bytes where 8 are left.
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"file header only", good.substr(0, 14)},
      {"one byte of pixels missing", good.substr(0, good.size() - 1)},
      {"palette cut short", good.substr(0, 14 + 40 + 10)},
      {"no BM", "XY" + good.substr(2)},
      {"core header (12 bytes)", Patched(good, 14, 12)},
      {"header longer than the file", Patched(good, 14, 0xFFFFFFF0)},
      {"width 0", Patched(good, 18, 0)},
      {"negative width", Patched(good, 18, uint32_t(-3))},
      {"height 0", Patched(good, 22, 0)},
      {"most negative height", Patched(good, 22, uint32_t(INT_MIN))},
      {"huge picture in a small file", Patched(Patched(good, 18, 0x7FFFFFFF), 22, 0x7FFFFFFF)},
      {"rows the file does not hold", Patched(good, 22, 3)},
      {"2 planes", Patched16(good, 26, 2)},
      {"2 bits per pixel", Patched16(good, 28, 2)},
      {"16 bits per pixel", Patched16(good, 28, 16)},
      {"0 bits per pixel", Patched16(good, 28, 0)},
      {"RLE4 compression", Patched(good, 30, 2)},
      {"17 colours for 4 bits", Patched(good, 46, 17)},
      {"pixels offset into the palette", Patched(good, 10, 14 + 40 + 8)},
      {"pixels offset past the end", Patched(good, 10, uint32_t(good.size() + 1))},
      {"pixels offset far past the end", Patched(good, 10, 0xFFFFFFFF)},
      {"index past the palette", Encode(outside)},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecodeBitmap(c.file)) << c.name;
}

TEST(DecodeBitmap, RefusesPicturesBeyondTheSizeCapEvenWhenTheBytesAreThere) {
  // 2049 x 2048 at one bit per pixel: half a megabyte of file, but past the cap.
  static_assert(kMaxBitmapPixels == 2048 * 2048);
  Fixture wide = {kTwo, {std::vector<int>(2049, 0)}, 1};
  // Only one row is encoded; the height is patched and the other 2047 rows are appended as zeros,
  // which are valid indices of colour 0. Nothing but the size is then left to refuse.
  const std::string oneRow = Encode(wide);
  // 2049 bits round up to 65 words, so 260 bytes.
  const size_t rowBytes = (2049 + 31) / 32 * 4;
  std::string file = Patched(oneRow, 22, 2048) + std::string(rowBytes * 2047, '\0');
  EXPECT_FALSE(DecodeBitmap(file));
  // The same width with 2047 rows lies within the cap and decodes.
  file.resize(file.size() - rowBytes);
  // 2049 * 2047 is 4194303, one pixel below the cap.
  EXPECT_TRUE(DecodeBitmap(Patched(file, 22, 2047)));
}

TEST(StripImage, CutsOneImageAndIgnoresTheColumnsLeftOver) {
  // Three images of 2 x 2 and one surplus column; each pixel's red is its column.
  RgbaImage strip;
  strip.Width = 7;
  strip.Height = 2;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 7; ++x)
      strip.Pixels.insert(strip.Pixels.end(), {uint8_t(x), uint8_t(y), 0, 255});

  // Image 1 covers columns 2 and 3, which the red values below show.
  const std::optional<RgbaImage> middle = StripImage(strip, 1, 2);
  ASSERT_TRUE(middle);
  EXPECT_EQ(middle->Width, 2);
  EXPECT_EQ(middle->Height, 2);
  EXPECT_EQ(middle->Pixels,
            (std::vector<uint8_t>{2, 0, 0, 255, 3, 0, 0, 255, 2, 1, 0, 255, 3, 1, 0, 255}));
  // The last whole image ends at column 6 of 7. Index 3 would need 8 columns, and INT_MAX checks
  // that the bounds arithmetic does not overflow.
  EXPECT_TRUE(StripImage(strip, 2, 2));
  for (int index : {3, -1, INT_MAX}) EXPECT_FALSE(StripImage(strip, index, 2)) << index;
  // A width of 0 would fit inside any strip, so it has to be refused in its own right.
  EXPECT_FALSE(StripImage(strip, 0, 0));
}

TEST(EmbeddedArt, EachPictureDecodesAtItsSize) {
  const struct {
    const char* name;
    int width;
    int height;
  } cases[] = {
      {kBannerPicture, 90, 176},
      {kComponentIcons, 1042, 16},
      {kFolderGlyph, 34, 17},
      {kApplicationIcon, 32, 32},
  };
  for (const auto& c : cases) {
    // An unknown name gives empty bytes, which do not decode, so the assertion catches a missing
    // picture as well as a damaged one.
    const std::optional<RgbaImage> image = DecodeBitmap(EmbeddedArt(c.name), kTeal);
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(image->Width, c.width) << c.name;
    EXPECT_EQ(image->Height, c.height) << c.name;
  }
  EXPECT_TRUE(EmbeddedArt("PX002").empty());
}

TEST(EmbeddedArt, EveryComponentIconHasTealCornersAndSomethingDrawn) {
  const std::optional<RgbaImage> strip = DecodeBitmap(EmbeddedArt(kComponentIcons), kTeal);
  ASSERT_TRUE(strip);
  // 65 icons of 16 columns take 1040 of the strip's 1042; the last two belong to none.
  for (int index = 0; index < 65; ++index) {
    const std::optional<RgbaImage> icon = StripImage(*strip, index, 16);
    ASSERT_TRUE(icon) << index;
    // Alpha is the fourth byte of a pixel: for (15, 0) that is byte 15 * 4 + 3 = 63.
    auto alpha = [&](int x, int y) { return icon->Pixels[size_t(y * 16 + x) * 4 + 3]; };
    for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}})
      EXPECT_EQ(alpha(x, y), 0) << "icon " << index << " at " << x << "," << y;
    // Counts the pixels that are not teal; an icon left blank would have none of its 256.
    int opaque = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) opaque += alpha(x, y) == 255;
    EXPECT_GT(opaque, 40) << "icon " << index;
  }
  // One icon more would need 66 * 16 = 1056 columns, so the strip holds exactly the 65 checked
  // above.
  EXPECT_FALSE(StripImage(*strip, 65, 16));
}

}  // namespace
