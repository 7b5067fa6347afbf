/*
 * Gives push buttons, picture buttons and check boxes their FLTK form. The constructors set only
 * style and callback; captions, pictures and ticks come from the model in Refresh or draw, and
 * clicks leave through the Actions of the ControlWidget base.
 */
#include "frontends/fltk/button_widgets.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include "frontends/fltk/art_images.h"
#include "frontends/fltk/display_text.h"
#include "frontends/fltk/toolkit_style.h"
#include "wizard/resource_names.h"

namespace {

// ControlWidget is a second base with its own address, so the constructors convert `this` to
// ControlWidget* before it becomes void*, and the cast here must name that same type.
void ReportClick(Fl_Widget*, void* owner) {
  Run(static_cast<ControlWidget*>(owner)->Actions.Clicked);
}

constexpr int kCheckBoxHeight = 17;
constexpr int kCheckMarkWidth = 20;  // the box and the gap before the caption

}  // namespace

ButtonWidget::ButtonWidget(TControl& control, Fl_Group* parent)
    : Fl_Button(0, 0, control.Place().Width, control.Place().Height),
      ControlWidget(control, parent) {
  labeltype(kPlainLabel);
  callback(ReportClick, static_cast<ControlWidget*>(this));
}

void ButtonWidget::Refresh() {
  ControlWidget::Refresh();
  copy_label(DisplayText(Control().Text()).c_str());
}

int ButtonWidget::handle(int event) {
  // A click asks for the focus while the press is handled; a Tab asks for it during a key.
  if (event == FL_FOCUS && Fl::event() == FL_PUSH) return 0;
  return Fl_Button::handle(event);
}

void ButtonWidget::draw() {
  if (!IsDefault) {
    Fl_Button::draw();
    return;
  }
  // The frame goes round the whole button; the button itself is drawn one pixel inside it.
  int X = x(), Y = y(), W = w(), H = h();
  // Fl_Button::draw reads the widget's own place, so it is shrunk and then restored: 75 x 23 at
  // (10, 20) draws as 73 x 21 at (11, 21).
  resize(X + 1, Y + 1, W - 2, H - 2);
  Fl_Button::draw();
  resize(X, Y, W, H);
  fl_color(active_r() ? FL_BLACK : ShadowColour());
  fl_rect(X, Y, W, H);
}

SpeedButtonWidget::SpeedButtonWidget(TControl& control, Fl_Group* parent)
    : Fl_Button(0, 0, control.Place().Width, control.Place().Height),
      ControlWidget(control, parent) {
  box(FL_THIN_UP_BOX);
  down_box(FL_THIN_DOWN_BOX);
  clear_visible_focus();
  if (!control.Hint().empty()) copy_tooltip(DisplayText(control.Hint()).c_str());
  callback(ReportClick, static_cast<ControlWidget*>(this));
}

void SpeedButtonWidget::Refresh() {
  ControlWidget::Refresh();
  // The base redraws only for a new place or state, so a changed picture needs this.
  redraw();
}

void SpeedButtonWidget::draw() {
  draw_box(value() ? down_box() : box(), color());
  if (Control().Picture().empty()) return;
  const bool greyed = !active_r() && Control().Picture() == kFolderGlyph;
  const Fl_RGB_Image* glyph = greyed ? DisabledFolderGlyph() : PictureImage(Control().Picture());
  if (!glyph) return;
  int offset = value() ? 1 : 0;
  // A 17-pixel glyph in a 23-pixel button starts at 3, or at 4 while pressed.
  const_cast<Fl_RGB_Image*>(glyph)->draw(x() + (w() - glyph->w()) / 2 + offset,
                                         y() + (h() - glyph->h()) / 2 + offset);
}

CheckBoxWidget::CheckBoxWidget(TControl& control, Fl_Group* parent)
    : Fl_Check_Button(0, 0, 0, 0), ControlWidget(control, parent) {
  labeltype(kPlainLabel);
  callback([](Fl_Widget* widget, void*) {
    CheckBoxWidget* box = static_cast<CheckBoxWidget*>(widget);
    Run(box->Actions.Toggled, box->value() != 0);
  });
}

void CheckBoxWidget::Refresh() {
  // The caption must be set before it is measured: one 60 pixels wide gives a width of 80. The
  // base Refresh then keeps that size.
  copy_label(DisplayText(Control().Text()).c_str());
  const ControlPlace& place = Control().Place();
  int width = place.Width;
  if (width <= 0) {
    int labelWidth = 0, labelHeight = 0;
    measure_label(labelWidth, labelHeight);
    width = kCheckMarkWidth + labelWidth;
  }
  PlaceAt(WindowLeft(), WindowTop(), width, place.Height > 0 ? place.Height : kCheckBoxHeight);
  ControlWidget::Refresh();
  value(Control().Checked() ? 1 : 0);
}
