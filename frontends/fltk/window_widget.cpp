#include "frontends/fltk/window_widget.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include "frontends/fltk/art_images.h"
#include "frontends/fltk/display_text.h"
#include "frontends/fltk/toolkit_style.h"

namespace {

constexpr int kToolBorder = 3;
constexpr int kToolCaptionHeight = 16;

int FrameLeft(bool toolFrame) { return toolFrame ? kToolBorder : 0; }
int FrameTop(bool toolFrame) { return toolFrame ? kToolBorder + kToolCaptionHeight : 0; }

}  // namespace

WindowWidget::WindowWidget(TControl& window, bool toolFrame)
    : Fl_Double_Window(window.Place().Width + 2 * FrameLeft(toolFrame),
                       window.Place().Height + FrameTop(toolFrame) + FrameLeft(toolFrame)),
      ControlWidget(window, nullptr),
      toolFrame_(toolFrame),
      client_(FrameLeft(toolFrame), FrameTop(toolFrame), window.Place().Width,
              window.Place().Height) {
  client_.end();
  client_.box(FL_FLAT_BOX);
  end();
  // Without a frame of its own the window's client area is the window itself.
  if (!toolFrame_) remove(client_);
  if (toolFrame_) border(0);
  size_range(w(), h(), w(), h());
  xclass("Orvanta");
  callback([](Fl_Widget* widget, void*) {
    WindowWidget* window = static_cast<WindowWidget*>(widget);
    Run(window->Actions.CloseRequested);
  });
}

Fl_Group* WindowWidget::InnerGroup(int) { return toolFrame_ ? &client_ : this; }

void WindowWidget::ShowCentred() {
  if (!shownOnce_) position((Fl::w() - w()) / 2, (Fl::h() - h()) / 2);
  shownOnce_ = true;
  show();
}

void WindowWidget::Refresh() {
  caption_ = DisplayText(Control().Text());
  if (caption_ != (label() ? label() : "")) copy_label(caption_.c_str());
  if (Control().Picture() != iconName_) {
    iconName_ = Control().Picture();
    if (const Fl_RGB_Image* image = iconName_.empty() ? nullptr : PictureImage(iconName_))
      icon(image);
  }
  if (Control().Visible() && !shown()) ShowCentred();
  if (Control().Visible() && shown() && !visible()) show();
  if (!Control().Visible() && shown()) hide();
  if (toolFrame_) redraw();
}

int WindowWidget::handle(int event) {
  // A key reaches the window as a shortcut, or, when a field let it pass (Enter in a one-line
  // edit), as the key itself, which the toolkit would otherwise take to move the focus on.
  if (event == FL_SHORTCUT || event == FL_KEYBOARD) {
    const int key = Fl::event_key();
    if ((key == FL_Enter || key == FL_KP_Enter) && DefaultButton) {
      // Enter presses the focused push button, else the default one.
      ControlWidget* pressed = DefaultButton;
      for (ControlWidget* button : {CancelButton, BackButton})
        if (button && Fl::focus() == &button->Widget()) pressed = button;
      Run(pressed->Actions.Clicked);
      return 1;
    }
    if (key == FL_Escape) {
      // Esc never closes the window by itself: it is the cancel button's, or nothing.
      if (CancelButton) Run(CancelButton->Actions.Clicked);
      return 1;
    }
  }
  return Fl_Double_Window::handle(event);
}

void WindowWidget::draw() {
  Fl_Double_Window::draw();
  if (toolFrame_) {
    // Only the frame round the client area: the client group has drawn itself.
    fl_draw_box(FL_UP_FRAME, 0, 0, w(), h(), FL_BACKGROUND_COLOR);
    fl_color(SelectionColour());
    fl_rectf(kToolBorder, kToolBorder, w() - 2 * kToolBorder, kToolCaptionHeight - 1);
    fl_color(FL_WHITE);
    fl_font(FL_HELVETICA_BOLD, kDialogFontSize);
    fl_draw(caption_.c_str(), kToolBorder + 3, kToolBorder, w() - 2 * kToolBorder - 6,
            kToolCaptionHeight - 1, FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP, nullptr, 0);
  }
}
