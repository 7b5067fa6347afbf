// The banner: an open package with a disc rising from it under a quiet pattern of diamonds, in
// flat colours with black outlines, on teal so that it sits on the wizard's teal panel.
#include "resources/generator/pictures.h"

namespace {

void Diamond(Canvas& c, double cx, double cy, double r, Colour fill) {
  c.Polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, fill);
}

// The disc, standing upright, centred at cx, cy, with a light and a coloured gleam on its face.
void StandingDisc(Canvas& c, double cx, double cy, double r) {
  c.Disc(cx, cy, r, Silver);
  c.Glaze({{cx, cy}, {cx - r, cy - r * 1.2}, {cx - r * 0.2, cy - r * 1.3}}, Silver, White);
  c.Glaze({{cx, cy}, {cx + r, cy + r * 1.2}, {cx + r * 0.2, cy + r * 1.3}}, Silver, Aqua);
  c.Ring(cx, cy, r, 1, Grey);
  c.Disc(cx, cy, r * 0.34, White);
  c.Ring(cx, cy, r * 0.34, 1, Grey);
  c.Disc(cx, cy, r * 0.13, kTransparent);
}

}  // namespace

Canvas DrawBanner() {
  Canvas c(90, 176);
  // A lattice of small diamonds above, fading out downwards from white to aqua.
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 5 - row % 2; ++column) {
      const double x = 13 + column * 16 + (row % 2) * 8;
      Diamond(c, x, 12 + row * 10, row < 2 ? 4.5 : 3.5, row < 2 ? White : Aqua);
    }

  // The box's back flaps and its dark inside, behind the disc.
  c.Polygon({{14, 112}, {45, 97}, {32, 84}, {3, 98}}, Yellow, Black);
  c.Polygon({{45, 97}, {76, 112}, {87, 98}, {58, 84}}, Olive, Black);
  c.Polygon({{14, 112}, {45, 97}, {76, 112}, {45, 127}}, Black);

  StandingDisc(c, 45, 82, 27);

  // The front faces in front of the disc: lit on the left, in shade on the right.
  c.Polygon({{14, 112}, {45, 127}, {45, 163}, {14, 148}}, Yellow, Black);
  c.Polygon({{45, 127}, {76, 112}, {76, 148}, {45, 163}}, Olive, Black);
  // A band of tape round the front corner and a label on the lit side.
  c.Polygon({{41, 125}, {49, 125}, {49, 161}, {41, 161}}, Silver);
  c.Line(45, 127, 45, 163, Black);
  c.Polygon({{20, 128}, {34, 135}, {34, 145}, {20, 138}}, White, Grey);
  c.Line(23, 133, 31, 137, Grey);
  c.Line(23, 136, 29, 139, Grey);
  // The front flaps folded down.
  c.Polygon({{14, 112}, {45, 127}, {38, 134}, {7, 119}}, Yellow, Black);
  c.Polygon({{45, 127}, {76, 112}, {83, 119}, {52, 134}}, Olive, Black);
  return c;
}
