/*
 * Rasterises shapes into a row-major array of palette indices. Strokes other than Glaze write
 * through Dot, which drops pixels outside the canvas; At reads without such a check, so its caller
 * must keep x and y in range. Ovals, rings and polygon fills test pixel centres, at x + 0.5 and y
 * + 0.5, while lines and outlines run on whole pixel coordinates. Later strokes overwrite earlier
 * ones, so the order of calls is the stacking order.
 */
#include "resources/generator/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

const uint32_t kPaletteRgb[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

Canvas::Canvas(int width, int height, Colour background)
    : Width(width), Height(height), Pixels(size_t(width) * size_t(height), background) {}

uint8_t Canvas::At(int x, int y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }

void Canvas::Dot(int x, int y, Colour c) {
  if (x >= 0 && y >= 0 && x < Width && y < Height)
    Pixels[size_t(y) * size_t(Width) + size_t(x)] = c;
}

void Canvas::Box(int x0, int y0, int x1, int y1, Colour c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) Dot(x, y, c);
}

void Canvas::Frame(int x0, int y0, int x1, int y1, Colour c) {
  Line(x0, y0, x1, y0, c);
  Line(x0, y1, x1, y1, c);
  Line(x0, y0, x0, y1, c);
  Line(x1, y0, x1, y1, c);
}

void Canvas::Line(int x0, int y0, int x1, int y1, Colour c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Dot(x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    // Bresenham's step: both tests use the error as it was before the step, so a diagonal move can
    // change x and y together.
    const int twice = 2 * error;
    if (twice >= dy) { error += dy; x0 += sx; }
    if (twice <= dx) { error += dx; y0 += sy; }
  }
}

void Canvas::Oval(double cx, double cy, double rx, double ry, Colour c) {
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) Dot(x, y, c);
    }
}

void Canvas::Ring(double cx, double cy, double r, double width, Colour c) {
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d <= r && d > r - width) Dot(x, y, c);
    }
}

void Canvas::Polygon(const std::vector<std::pair<double, double>>& points, Colour fill,
                     Colour edge) {
  const size_t n = points.size();
  for (int y = 0; y < Height; ++y) {
    const double py = y + 0.5;
    std::vector<double> crossings;
    for (size_t i = 0; i < n; ++i) {
      const auto [ax, ay] = points[i];
      const auto [bx, by] = points[(i + 1) % n];
      // Counting an end on the scan line as above it makes a vertex count once where the outline
      // passes through, and skips level edges, which would divide by zero.
      if ((ay <= py) != (by <= py)) crossings.push_back(ax + (py - ay) / (by - ay) * (bx - ax));
    }
    std::sort(crossings.begin(), crossings.end());
    // A span from 2.0 to 5.0 fills pixels 2 to 4, whose centres are 2.5 to 4.5.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      for (int x = int(std::ceil(crossings[i] - 0.5)); x + 0.5 <= crossings[i + 1]; ++x)
        Dot(x, y, fill);
  }
  if (edge == kTransparent) return;
  for (size_t i = 0; i < n; ++i) {
    const auto [ax, ay] = points[i];
    const auto [bx, by] = points[(i + 1) % n];
    Line(int(std::lround(ax)), int(std::lround(ay)), int(std::lround(bx)), int(std::lround(by)),
         edge);
  }
}

void Canvas::Glaze(const std::vector<std::pair<double, double>>& points, Colour over,
                   Colour fill) {
  // The scratch canvas starts teal, so `fill` must be another colour: teal would match its whole
  // background and recolour every `over` pixel.
  Canvas shape(Width, Height);
  shape.Polygon(points, fill);
  for (size_t i = 0; i < Pixels.size(); ++i)
    if (shape.Pixels[i] == fill && Pixels[i] == over) Pixels[i] = fill;
}

void Canvas::Paste(const Canvas& source, int x, int y) {
  for (int row = 0; row < source.Height; ++row)
    for (int column = 0; column < source.Width; ++column)
      Dot(x + column, y + row, Colour(source.At(column, row)));
}
