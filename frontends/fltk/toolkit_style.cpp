/*
 * Puts the dialog's fonts, colours and plain label type into FLTK's global tables, where widgets
 * made afterwards find them.
 */
#include "frontends/fltk/toolkit_style.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace {

void DrawPlainLabel(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
  fl_font(label->font, label->size);
  fl_color(static_cast<Fl_Color>(label->color));
  // The final 0 turns symbols off; MeasurePlainLabel passes the same, so measured and drawn sizes
  // agree.
  fl_draw(label->value, x, y, w, h, align, label->image, 0);
}

void MeasurePlainLabel(const Fl_Label* label, int& w, int& h) {
  fl_font(label->font, label->size);
  fl_measure(label->value, w, h, 0);
}

}  // namespace

void SetUpToolkitStyle() {
  // A leading blank names the regular face, "B" the bold one.
  Fl::set_font(FL_HELVETICA, " Liberation Sans");
  Fl::set_font(FL_HELVETICA_BOLD, "BLiberation Sans");
  FL_NORMAL_SIZE = kDialogFontSize;
  Fl::background(212, 208, 200);
  Fl::background2(255, 255, 255);
  Fl::foreground(0, 0, 0);
  // The same navy as SelectionColour(): change both together, or selections drawn by FLTK and by
  // our widgets differ.
  Fl::set_color(FL_SELECTION_COLOR, 10, 36, 106);
  Fl::set_labeltype(kPlainLabel, DrawPlainLabel, MeasurePlainLabel);
}

Fl_Color ShadowColour() { return fl_rgb_color(128, 128, 128); }
Fl_Color HighlightColour() { return fl_rgb_color(255, 255, 255); }
Fl_Color SelectionColour() { return fl_rgb_color(10, 36, 106); }
