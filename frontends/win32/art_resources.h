#pragma once
// The pictures the executable carries as resources (BITMAP and ICON, under the names of
// wizard/resource_names.h), ready for the native controls. Bitmaps are enlarged by whole factors
// only, pixel for pixel; teal (RGB 0, 128, 128) is their transparent colour.
#include <windows.h>
#include <commctrl.h>

#include <string>

constexpr COLORREF kTeal = RGB(0, 128, 128);

// The application's icon at `size` x `size` pixels.
HICON ApplicationIcon(int size);
// An image list of the strip `resourceName`, cut into square images `imageSize` pixels wide and
// enlarged `scale` times, with teal transparent; nullptr when the executable lacks the strip.
HIMAGELIST StripImageList(const char* resourceName, int imageSize, int scale);
// Draws the picture `resourceName` (an icon or a bitmap) centred in `box`, enlarged `scale` times
// (an icon is drawn at 32 x 32 pixels times `scale`), over `background`, which also shows through
// a bitmap's teal pixels.
void DrawPicture(HDC dc, const RECT& box, const std::string& resourceName, int scale,
                 COLORREF background);
