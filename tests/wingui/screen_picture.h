#pragma once
// Pictures of windows as the screen shows them, kept as test artifacts.
#include <windows.h>

#include <string>

// The pixels of `window`'s place on the screen, frame included, as 24-bit rows bottom up (the
// layout of a BMP file's pixel data). Whatever covers the window is in the picture too.
struct ScreenPicture {
  int Width = 0;
  int Height = 0;
  std::string Rows;
};
ScreenPicture PictureOf(HWND window);

// The picture of `window` with the place of `part`, a window inside it, painted black: what a
// comparison of two pictures leaves out where a part moves by itself (an animation).
ScreenPicture WithoutPart(ScreenPicture picture, HWND window, HWND part);

// Writes the picture as a BMP file (Windows path). False when it could not be written.
bool SaveBitmap(const ScreenPicture& picture, const std::string& path);
