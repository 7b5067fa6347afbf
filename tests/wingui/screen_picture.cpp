/*
 * Copies a window's rectangle from the screen into a 24-bit bitmap whose memory already has the
 * row order and padding of a BMP file. The blackening and the saving therefore work on the same
 * bytes without converting them, and saving only puts the headers in front.
 */
#include "tests/wingui/screen_picture.h"

#include <algorithm>

#include "base/little_endian.h"
#include "system/platform/files.h"

ScreenPicture PictureOf(HWND window) {
  RECT place;
  GetWindowRect(window, &place);
  ScreenPicture picture;
  picture.Width = place.right - place.left;
  picture.Height = place.bottom - place.top;
  if (picture.Width <= 0 || picture.Height <= 0) return ScreenPicture();

  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.Width;
  info.bmiHeader.biHeight = picture.Height;  // positive: rows bottom up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.Width, picture.Height, screen, place.left, place.top, SRCCOPY);
    // GDI may still hold the copy in its batch; the pixels are read directly from memory next, so
    // it has to be finished first.
    GdiFlush();
    // Rows are padded to a multiple of 4 bytes: a width of 101 needs 303 bytes and takes 304.
    const size_t stride = (static_cast<size_t>(picture.Width) * 3 + 3) & ~size_t{3};
    picture.Rows.assign(static_cast<const char*>(bits), stride * picture.Height);
    // A bitmap cannot be deleted properly while it is selected into a device context, so the old
    // one goes back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return picture;
}

ScreenPicture WithoutPart(ScreenPicture picture, HWND window, HWND part) {
  RECT whole, inside;
  GetWindowRect(window, &whole);
  GetWindowRect(part, &inside);
  const size_t stride = picture.Height > 0 ? picture.Rows.size() / picture.Height : 0;
  for (LONG y = std::max(inside.top, whole.top); y < std::min(inside.bottom, whole.bottom); ++y) {
    // The rows run bottom up, so in a picture 100 high the window's top line is row 99. The loop
    // bounds clip the part to the window, which keeps the index inside the picture.
    const size_t row = static_cast<size_t>(picture.Height - 1 - (y - whole.top)) * stride;
    for (LONG x = std::max(inside.left, whole.left); x < std::min(inside.right, whole.right); ++x)
      picture.Rows.replace(row + static_cast<size_t>(x - whole.left) * 3, 3, 3, '\0');
  }
  return picture;
}

bool SaveBitmap(const ScreenPicture& picture, const std::string& path) {
  // The file header's 14 bytes and the info header's 40 put the pixel data at offset 54.
  const uint32_t headers = 14 + 40;
  std::string file = "BM";
  AppendU32(file, headers + static_cast<uint32_t>(picture.Rows.size()));
  AppendU32(file, 0);
  AppendU32(file, headers);
  AppendU32(file, 40);
  AppendU32(file, static_cast<uint32_t>(picture.Width));
  AppendU32(file, static_cast<uint32_t>(picture.Height));
  AppendU16(file, 1);
  AppendU16(file, 24);
  for (int i = 0; i < 6; ++i) AppendU32(file, 0);  // no compression, default resolution and colours
  return platform::WriteFileContents(path, file + picture.Rows);
}
