#pragma once
// The layout's places are pixels of a 96-DPI screen. On a screen of another DPI every place and
// size is scaled by the screen's DPI, edges rather than sizes, so that controls that touch in the
// layout still touch. Pictures are enlarged only by whole factors, pixel for pixel, so they never
// blur: at 144 DPI they show at their own size, centred in their larger box.
#include "wizard/control.h"

constexpr int kLayoutDpi = 96;

// `layoutPixels` at `dpi`, rounded to the nearest pixel.
int ScaledPixels(int layoutPixels, int dpi);
// A place in layout pixels at `dpi`: each edge scaled on its own.
ControlPlace ScaledPlace(const ControlPlace& place, int dpi);
// The whole factor, at least 1, by which pictures are enlarged at `dpi`.
int PictureScale(int dpi);
