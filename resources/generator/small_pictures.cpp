// The folder glyph and the application's icon.
#include <array>

#include "resources/generator/pictures.h"

namespace {

void SmallFolder(Canvas& c, int left, Colour body, Colour shade, Colour edge) {
  c.Box(left + 2, 3, left + 7, 4, shade);
  c.Line(left + 2, 3, left + 7, 3, edge);
  c.Box(left + 1, 5, left + 15, 14, body);
  c.Frame(left + 1, 5, left + 15, 14, edge);
  c.Line(left + 1, 4, left + 1, 4, edge);
  c.Line(left + 2, 6, left + 14, 6, White);
  c.Line(left + 2, 13, left + 14, 13, shade);
}

}  // namespace

Canvas DrawFolderGlyph() {
  Canvas c(34, 17);
  SmallFolder(c, 0, Yellow, Olive, Black);
  // The disabled state the way Windows greys a glyph: the outline embossed, white below grey.
  Canvas shape(17, 17);
  SmallFolder(shape, 0, Yellow, Olive, Black);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x)
      if (shape.At(x, y) == Black) c.Dot(17 + x + 1, y + 1, White);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x)
      if (shape.At(x, y) == Black) c.Dot(17 + x, y, Grey);
  return c;
}

Canvas DrawApplicationIcon() {
  Canvas c(32, 32);
  // The banner's motif in small: a disc rising from an open box.
  c.Polygon({{3, 18}, {16, 12}, {29, 18}, {16, 24}}, Black);
  c.Disc(16, 12, 10, Silver);
  c.Glaze({{16, 12}, {6, 1}, {14, 0}}, Silver, White);
  c.Glaze({{16, 12}, {26, 23}, {18, 24}}, Silver, Aqua);
  c.Ring(16, 12, 10, 1, Grey);
  c.Disc(16, 12, 3.4, White);
  c.Disc(16, 12, 1.3, kTransparent);
  c.Polygon({{3, 18}, {16, 24}, {16, 31}, {3, 25}}, Yellow, Black);
  c.Polygon({{16, 24}, {29, 18}, {29, 25}, {16, 31}}, Olive, Black);
  c.Polygon({{3, 18}, {16, 24}, {13, 27}, {0, 21}}, Yellow, Black);
  c.Polygon({{16, 24}, {29, 18}, {31, 21}, {19, 27}}, Olive, Black);
  return c;
}

// Each 2 x 2 block becomes its most frequent opaque colour when at least two of its pixels are
// opaque, else transparent; outlines and fills survive where a plain sample would drop them.
Canvas HalveIcon(const Canvas& icon) {
  Canvas half(icon.Width / 2, icon.Height / 2);
  for (int y = 0; y < half.Height; ++y)
    for (int x = 0; x < half.Width; ++x) {
      std::array<int, 16> counts{};
      int opaque = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const uint8_t index = icon.At(2 * x + dx, 2 * y + dy);
          if (index == kTransparent) continue;
          ++counts[index];
          ++opaque;
        }
      if (opaque < 2) continue;
      int best = 0;
      for (int i = 1; i < 16; ++i)
        if (counts[size_t(i)] > counts[size_t(best)]) best = i;
      half.Dot(x, y, Colour(best));
    }
  return half;
}
