/*
 * Picks a face by asking the system's font list, then makes both fonts from it at the given DPI.
 * They are deleted with the object, which must therefore outlive the windows they were set on.
 */
#include "frontends/win32/dialog_fonts.h"

#include <cwchar>

#include "frontends/win32/dpi_scaling.h"

namespace {

constexpr int kTextCharacterHeight = 11;
constexpr int kTitleCharacterHeight = 15;

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero ends the enumeration: one match is enough.
  return 0;
}

bool HasFace(const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // Copies at most 31 characters, so the zeroed last one ends the name.
  std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// At 144 DPI, 11 pixels become 16.5, rounded to 17 and passed as -17.
HFONT MakeFont(const wchar_t* face, int characterHeight, int weight, int dpi) {
  // A negative height asks for the character height, without the internal leading.
  return CreateFontW(-ScaledPixels(characterHeight, dpi), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, face);
}

}  // namespace

DialogFonts::DialogFonts(int dpi) {
  const wchar_t* face =
      HasFace(L"Microsoft Sans Serif") ? L"Microsoft Sans Serif" : L"MS Sans Serif";
  text_ = MakeFont(face, kTextCharacterHeight, FW_NORMAL, dpi);
  title_ = MakeFont(face, kTitleCharacterHeight, FW_BOLD, dpi);
}

DialogFonts::~DialogFonts() {
  DeleteObject(text_);
  DeleteObject(title_);
}
