#pragma once
// The pictures the executable carries, each drawn on teal (the transparent colour).
#include "resources/generator/canvas.h"

// The banner beside the wizard's pages: 90 x 176, a package with a disc rising from it.
Canvas DrawBanner();
// The component icons: 65 images of 16 x 16 side by side, plus two unused columns: 1042 x 16.
Canvas DrawComponentIcons();
// The folder button's glyph: 34 x 17, a yellow folder and beside it its greyed, disabled state.
Canvas DrawFolderGlyph();
// The application's icon, `size` pixels square: one drawing, laid out on 32 x 32 and scaled.
Canvas DrawApplicationIcon(int size);
