#pragma once
// The look of a classic Windows dialog in FLTK: the dialog font (8-point "MS Sans Serif" is close
// to Liberation Sans at 11 pixels, which is a little wider, so a label sized to its text may step
// down a pixel to fit its place; fontconfig substitutes when the face is missing), the button-face
// grey, and a label type that draws texts as they are, never as FLTK's "@" symbols.
#include <FL/Enumerations.H>

constexpr Fl_Fontsize kDialogFontSize = 11;
constexpr Fl_Fontsize kTitleFontSize = 15;
// Teal, RGB 0, 128, 128: the banner's background and the icon strip's transparent colour.
constexpr unsigned kTealRgb = 0x008080;
// Drawn like FL_NORMAL_LABEL, but "@" is just a character.
constexpr Fl_Labeltype kPlainLabel = FL_FREE_LABELTYPE;

// Sets fonts, colours and the plain label type; call once before any widget is made.
void SetUpToolkitStyle();

// Windows' colours for what FLTK has no name for.
Fl_Color ShadowColour();     // the dark grey of bevels and frames
Fl_Color HighlightColour();  // the white of bevels and frames
Fl_Color SelectionColour();  // navy: selected list rows, the progress bar's blocks
