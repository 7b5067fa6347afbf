#pragma once
// A picture in the classic Windows 16-colour palette, one palette index per pixel, with the few
// drawing strokes our art is made of. Strokes clip at the edges, so a shape may reach past them.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The palette indices, in the palette's own order.
enum Colour : uint8_t {
  Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver,
  Grey, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White
};

// 0xRRGGBB of each palette index.
extern const uint32_t kPaletteRgb[16];

// Every picture is drawn on teal, the colour its viewers treat as transparent.
constexpr Colour kTransparent = Teal;

struct Canvas {
  Canvas(int width, int height, Colour background = kTransparent);

  int Width;
  int Height;
  std::vector<uint8_t> Pixels;  // rows from the top

  uint8_t At(int x, int y) const;
  void Dot(int x, int y, Colour c);
  // Filled rectangle and its one-pixel frame; corners inclusive.
  void Box(int x0, int y0, int x1, int y1, Colour c);
  void Frame(int x0, int y0, int x1, int y1, Colour c);
  void Line(int x0, int y0, int x1, int y1, Colour c);
  // Filled ellipse of the pixels whose centres lie inside it; the centre may fall between pixels.
  void Oval(double cx, double cy, double rx, double ry, Colour c);
  void Disc(double cx, double cy, double r, Colour c) { Oval(cx, cy, r, r, c); }
  // The rim of a disc, `width` pixels thick.
  void Ring(double cx, double cy, double r, double width, Colour c);
  // Filled polygon (pixel centres inside by the even-odd rule), then its outline in `edge`
  // unless that is the background.
  void Polygon(const std::vector<std::pair<double, double>>& points, Colour fill,
               Colour edge = kTransparent);
  // Fills the polygon only where the picture shows `over`: a gleam on a disc stays on the disc.
  void Glaze(const std::vector<std::pair<double, double>>& points, Colour over, Colour fill);
  // Copies `source` with its top left corner at x, y.
  void Paste(const Canvas& source, int x, int y);
};
