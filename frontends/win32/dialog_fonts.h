#pragma once
// The fonts of the wizard's layout: the dialog font, a sans serif with characters 11 pixels high
// at 96 DPI, and the bold title font with characters 15 pixels high. The layout's widths were
// made for "MS Sans Serif"; its TrueType twin "Microsoft Sans Serif" has the same widths and scales
// with the DPI, so it is used where the system has it.
#include <windows.h>

class DialogFonts {
 public:
  explicit DialogFonts(int dpi);
  ~DialogFonts();
  DialogFonts(const DialogFonts&) = delete;
  DialogFonts& operator=(const DialogFonts&) = delete;

  HFONT Text() const { return text_; }
  HFONT Title() const { return title_; }

 private:
  HFONT text_;
  HFONT title_;
};
