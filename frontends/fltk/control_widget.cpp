/*
 * Keeps a widget's place, visibility and enabled state equal to its control's. Places are computed
 * from the parent group's current position, so a parent must be refreshed before the controls
 * inside it.
 */
#include "frontends/fltk/control_widget.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

// FLTK counts coordinates from the enclosing window, not from a plain group, so a parent that is
// itself a window adds no offset and is stored as nullptr.
ControlWidget::ControlWidget(TControl& control, Fl_Group* parent)
    : control_(control), parent_(parent && !parent->as_window() ? parent : nullptr) {}

Fl_Group* ControlWidget::InnerGroup(int) { return nullptr; }

int ControlWidget::WindowLeft() const {
  return (parent_ ? parent_->x() : 0) + control_.Place().Left;
}

int ControlWidget::WindowTop() const {
  return (parent_ ? parent_->y() : 0) + control_.Place().Top;
}

void ControlWidget::PlaceAt(int x, int y, int w, int h) {
  Fl_Widget& widget = Widget();
  if (widget.x() == x && widget.y() == y && widget.w() == w && widget.h() == h) return;
  // The area left behind belongs to whatever lies below; the window repaints it.
  if (Fl_Window* window = widget.window())
    window->damage(FL_DAMAGE_ALL, widget.x(), widget.y(), widget.w(), widget.h());
  widget.resize(x, y, w, h);
  widget.redraw();
}

void ControlWidget::Refresh() {
  Fl_Widget& widget = Widget();
  PlaceAt(WindowLeft(), WindowTop(), widget.w(), widget.h());
  if (control_.Visible() != (widget.visible() != 0)) {
    if (control_.Visible())
      widget.show();
    else
      widget.hide();
  }
  if (control_.Enabled() != (widget.active() != 0)) {
    if (control_.Enabled())
      widget.activate();
    else
      widget.deactivate();
  }
}
