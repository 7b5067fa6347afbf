// The folder glyph and the application's icon.
#include "resources/generator/pictures.h"

Canvas DrawFolderGlyph() {
  Canvas folder(17, 17);
  folder.Box(2, 3, 7, 4, Olive);
  folder.Line(2, 3, 7, 3, Black);
  folder.Box(1, 5, 15, 14, Yellow);
  folder.Frame(1, 5, 15, 14, Black);
  folder.Dot(1, 4, Black);
  folder.Line(2, 6, 14, 6, White);
  folder.Line(2, 13, 14, 13, Olive);

  Canvas c(34, 17);
  c.Paste(folder, 0, 0);
  // The disabled state the way Windows greys a glyph: the outline embossed, white below grey.
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x)
      if (folder.At(x, y) == Black) c.Dot(17 + x + 1, y + 1, White);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x)
      if (folder.At(x, y) == Black) c.Dot(17 + x, y, Grey);
  return c;
}

Canvas DrawApplicationIcon(int size) {
  Canvas c(size, size);
  const double k = size / 32.0;  // the drawing is laid out on 32 x 32
  auto at = [k](std::vector<std::pair<double, double>> points) {
    for (auto& point : points) point = {point.first * k, point.second * k};
    return points;
  };
  // The banner's motif in small: a disc rising from an open box. Below 32 pixels the box keeps
  // its faces but loses its outlines, which would swallow it.
  const Colour edge = size < 32 ? kTransparent : Black;
  c.Polygon(at({{3, 18}, {16, 12}, {29, 18}, {16, 24}}), Black);
  c.Disc(16 * k, 12 * k, 10 * k, Silver);
  c.Glaze(at({{16, 12}, {6, 1}, {14, 0}}), Silver, White);
  c.Glaze(at({{16, 12}, {26, 23}, {18, 24}}), Silver, Aqua);
  c.Ring(16 * k, 12 * k, 10 * k, 1, Grey);
  c.Disc(16 * k, 12 * k, 3.4 * k, White);
  c.Disc(16 * k, 12 * k, 1.3 * k, kTransparent);
  c.Polygon(at({{3, 18}, {16, 24}, {16, 31}, {3, 25}}), Yellow, edge);
  c.Polygon(at({{16, 24}, {29, 18}, {29, 25}, {16, 31}}), Olive, edge);
  c.Polygon(at({{3, 18}, {16, 24}, {13, 27}, {0, 21}}), Yellow, edge);
  c.Polygon(at({{16, 24}, {29, 18}, {31, 21}, {19, 27}}), Olive, edge);
  return c;
}
