#pragma once
// Writes canvases as the Windows file formats the executable carries.
#include <string>

#include "resources/generator/canvas.h"

// A bitmap file: BITMAPINFOHEADER, BI_RGB, 4 bits per pixel with the 16-colour palette, rows
// bottom-up and padded to whole 32-bit words.
std::string BitmapFile(const Canvas& picture);

// An icon file holding the given square pictures in the same 4-bit form, with the transparent
// colour cut out through the icon's mask.
std::string IconFile(const std::vector<Canvas>& sizes);
