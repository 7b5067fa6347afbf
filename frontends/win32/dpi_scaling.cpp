/*
 * Turns layout pixels into screen pixels with integer arithmetic, in 64 bits so that the product
 * cannot overflow.
 */
#include "frontends/win32/dpi_scaling.h"

#include <algorithm>
#include <cstdint>

int ScaledPixels(int layoutPixels, int dpi) {
  const int64_t scaled = int64_t{layoutPixels} * dpi;
  // Halves round away from zero, as MulDiv rounds them.
  const int64_t half = kLayoutDpi / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / kLayoutDpi
                                      : -((-scaled + half) / kLayoutDpi));
}

// At 120 DPI, top 285 and height 25 give edges 356 and 388, so height 32; 25 alone would give 31.
ControlPlace ScaledPlace(const ControlPlace& place, int dpi) {
  const int left = ScaledPixels(place.Left, dpi);
  const int top = ScaledPixels(place.Top, dpi);
  return {left, top, ScaledPixels(place.Left + place.Width, dpi) - left,
          ScaledPixels(place.Top + place.Height, dpi) - top};
}

int PictureScale(int dpi) { return std::max(1, dpi / kLayoutDpi); }
