/*
 * Implements the widgets that hold or frame other controls. Each constructor takes its size from
 * the model's place and starts at 0,0; InnerGroup then names the FLTK group that inner controls
 * belong in. Model changes come in through Refresh, which runs the shared ControlWidget part first
 * and then updates what the widget keeps for itself. Presses go the other way, from handle through
 * ReportsPress to the control's Clicked action.
 */
#include "frontends/fltk/frame_widgets.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include "frontends/fltk/art_images.h"
#include "frontends/fltk/display_text.h"
#include "frontends/fltk/toolkit_style.h"

namespace {

// Groups are filled explicitly by the view, never by FLTK's current-group rule.
void StopCollecting(Fl_Group& group) { group.end(); }

// Without a Clicked action the press counts as unhandled, so FLTK can go on offering it elsewhere.
bool ReportsPress(int event, ControlWidget& widget) {
  if (event != FL_PUSH || !widget.Actions.Clicked) return false;
  Run(widget.Actions.Clicked);
  return true;
}

}  // namespace

PanelWidget::PanelWidget(TControl& control, Fl_Group* parent)
    : Fl_Group(0, 0, control.Place().Width, control.Place().Height),
      ControlWidget(control, parent) {
  // An Fl_Group makes itself current when constructed; left open, it would adopt the next widget
  // created anywhere.
  StopCollecting(*this);
  box(FL_FLAT_BOX);
}

Fl_Group* PanelWidget::InnerGroup(int) { return this; }

int PanelWidget::handle(int event) {
  // The controls inside come first; what they leave is the panel's.
  int handled = Fl_Group::handle(event);
  return handled ? handled : ReportsPress(event, *this) ? 1 : 0;
}

LineWidget::LineWidget(TControl& control, Fl_Group* parent)
    : Fl_Box(0, 0, control.Place().Width, control.Place().Height),
      ControlWidget(control, parent) {
  box(FL_FLAT_BOX);
}

// fl_xyline includes both end points, hence the -1: at x 10 and width 100 the lines cover 10 to
// 109.
void LineWidget::draw() {
  draw_box();
  fl_color(ShadowColour());
  fl_xyline(x(), y(), x() + w() - 1);
  fl_color(HighlightColour());
  fl_xyline(x(), y() + 1, x() + w() - 1);
}

GroupBoxWidget::GroupBoxWidget(TControl& control, Fl_Group* parent)
    : Fl_Group(0, 0, control.Place().Width, control.Place().Height),
      ControlWidget(control, parent) {
  StopCollecting(*this);
  box(FL_FLAT_BOX);
}

void GroupBoxWidget::Refresh() {
  ControlWidget::Refresh();
  caption_ = DisplayText(Control().Text());
  redraw();
}

Fl_Group* GroupBoxWidget::InnerGroup(int) { return this; }

void GroupBoxWidget::draw() {
  // When only children are damaged the frame is left alone, as filling the box would wipe out
  // children that are not going to be redrawn.
  if (damage() & ~FL_DAMAGE_CHILD) {
    draw_box();
    fl_font(FL_HELVETICA, kDialogFontSize);
    // The top edge runs through the middle of the caption. With a font height of 14 and h 100, the
    // dark frame covers rows 7 to 98 and the light one, a pixel lower, 8 to 99.
    const int top = y() + fl_height() / 2;
    fl_color(ShadowColour());
    fl_rect(x(), top, w() - 1, h() - (top - y()) - 1);
    fl_color(HighlightColour());
    fl_rect(x() + 1, top + 1, w() - 1, h() - (top - y()) - 1);
    if (!caption_.empty()) {
      const int captionWidth = static_cast<int>(fl_width(caption_.c_str())) + 4;
      fl_color(color());
      // Clears a gap in the frame, two pixels wider than the caption on each side.
      fl_rectf(x() + 6, y(), captionWidth, fl_height());
      fl_color(labelcolor());
      fl_draw(caption_.c_str(), x() + 8, y() + fl_height() - fl_descent());
    }
  }
  draw_children();
}

PageContainerWidget::PageContainerWidget(TNotebook& notebook, Fl_Group* parent)
    : Fl_Group(0, 0, notebook.Place().Width, notebook.Place().Height),
      ControlWidget(notebook, parent),
      notebook_(notebook) {
  end();
  box(FL_FLAT_BOX);
}

// A page's group is made when its first control arrives; a page without controls shows the
// container's own background.
Fl_Group* PageContainerWidget::InnerGroup(int page) {
  // A negative page has no group. Indexes in pages_ are page numbers, so asking for page 3 first
  // makes groups 0 to 3.
  if (page < 0) return nullptr;
  while (static_cast<int>(pages_.size()) <= page) {
    // With no current group the new one is not adopted on construction, and add() below decides
    // its parent.
    Fl_Group::current(nullptr);
    Fl_Group* group = new Fl_Group(x(), y(), w(), h());
    group->end();
    group->box(FL_FLAT_BOX);
    group->hide();
    add(group);
    pages_.push_back(group);
  }
  return pages_[page];
}

void PageContainerWidget::Refresh() {
  ControlWidget::Refresh();
  for (size_t page = 0; page < pages_.size(); ++page) {
    bool current = static_cast<int>(page) == notebook_.PageIndex();
    if (current && !pages_[page]->visible()) pages_[page]->show();
    if (!current && pages_[page]->visible()) pages_[page]->hide();
  }
}

PictureWidget::PictureWidget(TControl& control, Fl_Group* parent)
    : Fl_Box(0, 0, control.Place().Width, control.Place().Height),
      ControlWidget(control, parent) {
  box(FL_NO_BOX);
}

void PictureWidget::Refresh() {
  ControlWidget::Refresh();
  redraw();
}

void PictureWidget::draw() {
  // The parent's colour shows round the picture and through its transparent pixels.
  fl_color(parent() ? parent()->color() : color());
  // The box type is FL_NO_BOX, so this fill is what erases the previous picture.
  fl_rectf(x(), y(), w(), h());
  const Fl_RGB_Image* picture =
      Control().Picture().empty() ? nullptr : PictureImage(Control().Picture());
  if (!picture) return;
  const_cast<Fl_RGB_Image*>(picture)->draw(x() + (w() - picture->w()) / 2,
                                           y() + (h() - picture->h()) / 2);
}

int PictureWidget::handle(int event) {
  return ReportsPress(event, *this) ? 1 : Fl_Box::handle(event);
}

ListBoxWidget::ListBoxWidget(TListBox& listBox, Fl_Group* parent)
    : Fl_Hold_Browser(0, 0, listBox.Place().Width, listBox.Place().Height),
      ControlWidget(listBox, parent),
      listBox_(listBox) {
  end();
  format_char('\1');  // lines are shown as they are, never read as formatting codes
}

void ListBoxWidget::Refresh() {
  ControlWidget::Refresh();
  if (!listBox_.Visible()) return;
  // Refilling starts from an empty list, so a selected line does not stay selected.
  clear();
  for (const std::string& line : listBox_.Items()) add(DisplayText(line).c_str());
}
