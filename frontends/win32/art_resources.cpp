#include "frontends/win32/art_resources.h"

#include <algorithm>

#include "system/win32/wide_text.h"

namespace {

constexpr int kIconSize = 32;

HINSTANCE Executable() { return GetModuleHandleW(nullptr); }

HBITMAP LoadArt(const char* name) {
  return static_cast<HBITMAP>(
      LoadImageW(Executable(), Wide(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight};
}

// `bitmap` enlarged `scale` times, each pixel becoming a square of pixels; the caller owns both.
HBITMAP Enlarged(HBITMAP bitmap, int scale) {
  const SIZE size = BitmapSize(bitmap);
  HDC screen = GetDC(nullptr);
  HDC from = CreateCompatibleDC(screen);
  HDC to = CreateCompatibleDC(screen);
  HBITMAP enlarged = CreateCompatibleBitmap(screen, size.cx * scale, size.cy * scale);
  HGDIOBJ oldFrom = SelectObject(from, bitmap);
  HGDIOBJ oldTo = SelectObject(to, enlarged);
  SetStretchBltMode(to, COLORONCOLOR);
  StretchBlt(to, 0, 0, size.cx * scale, size.cy * scale, from, 0, 0, size.cx, size.cy, SRCCOPY);
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteDC(from);
  DeleteDC(to);
  ReleaseDC(nullptr, screen);
  return enlarged;
}

bool IsIcon(const std::string& name) {
  // An integer resource type is the same value in either width.
  const LPCWSTR groupIcon = reinterpret_cast<LPCWSTR>(RT_GROUP_ICON);
  return FindResourceW(Executable(), Wide(name).c_str(), groupIcon) != nullptr;
}

}  // namespace

HICON ApplicationIcon(int size) {
  return static_cast<HICON>(
      LoadImageW(Executable(), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

HIMAGELIST StripImageList(const char* resourceName, int imageSize, int scale) {
  HBITMAP strip = LoadArt(resourceName);
  if (!strip) return nullptr;
  HBITMAP enlarged = Enlarged(strip, scale);
  const int side = imageSize * scale;
  HIMAGELIST list = ImageList_Create(side, side, ILC_COLOR24 | ILC_MASK, 0, 8);
  // Columns left over at the strip's right end make no image.
  ImageList_AddMasked(list, enlarged, kTeal);
  DeleteObject(enlarged);
  DeleteObject(strip);
  return list;
}

void DrawPicture(HDC dc, const RECT& box, const std::string& resourceName, int scale,
                 COLORREF background) {
  HBRUSH fill = CreateSolidBrush(background);
  FillRect(dc, &box, fill);
  DeleteObject(fill);
  const int boxWidth = box.right - box.left, boxHeight = box.bottom - box.top;
  if (IsIcon(resourceName)) {
    const int side = kIconSize * scale;
    HICON icon = static_cast<HICON>(
        LoadImageW(Executable(), Wide(resourceName).c_str(), IMAGE_ICON, side, side,
                   LR_DEFAULTCOLOR));
    if (!icon) return;
    DrawIconEx(dc, box.left + (boxWidth - side) / 2, box.top + (boxHeight - side) / 2, icon, side,
               side, 0, nullptr, DI_NORMAL);
    DestroyIcon(icon);
    return;
  }
  HBITMAP bitmap = LoadArt(resourceName.c_str());
  if (!bitmap) return;
  const SIZE size = BitmapSize(bitmap);
  const int width = size.cx * scale, height = size.cy * scale;
  // Only teal pixels are see-through, and the pictures lie on teal or on the background given:
  // the teal is painted over with the background through a mask.
  HIMAGELIST single = ImageList_Create(width, height, ILC_COLOR24 | ILC_MASK, 1, 0);
  HBITMAP enlarged = Enlarged(bitmap, scale);
  ImageList_AddMasked(single, enlarged, kTeal);
  ImageList_Draw(single, 0, dc, box.left + (boxWidth - width) / 2,
                 box.top + (boxHeight - height) / 2, ILD_TRANSPARENT);
  ImageList_Destroy(single);
  DeleteObject(enlarged);
  DeleteObject(bitmap);
}
