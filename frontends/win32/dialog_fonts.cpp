#include "frontends/win32/dialog_fonts.h"

#include <cstring>

#include "frontends/win32/dpi_scaling.h"

namespace {

constexpr int kTextCharacterHeight = 11;
constexpr int kTitleCharacterHeight = 15;

int CALLBACK NoteFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool HasFace(const char* face) {
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::strncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExA(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

HFONT MakeFont(const char* face, int characterHeight, int weight, int dpi) {
  // A negative height asks for the character height, without the internal leading.
  return CreateFontA(-ScaledPixels(characterHeight, dpi), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, face);
}

}  // namespace

DialogFonts::DialogFonts(int dpi) {
  const char* face = HasFace("Microsoft Sans Serif") ? "Microsoft Sans Serif" : "MS Sans Serif";
  text_ = MakeFont(face, kTextCharacterHeight, FW_NORMAL, dpi);
  title_ = MakeFont(face, kTitleCharacterHeight, FW_BOLD, dpi);
}

DialogFonts::~DialogFonts() {
  DeleteObject(text_);
  DeleteObject(title_);
}
