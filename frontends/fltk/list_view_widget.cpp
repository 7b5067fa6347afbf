/*
 * Draws the component table itself, rows and header alike; the scrollbar is its one child widget.
 * The scrollbar's value, counted in rows, is the scroll position, and selected_ holds the chosen
 * row or -1 for none. Drawing and mouse handling share the same border, header and row sizes, so a
 * change to the layout must reach both. Events turn into a row through RowAt and then go to
 * Select, which changes only the view, or to Toggle, which asks the model; a new tick appears once
 * the model has changed and the list is redrawn.
 */
#include "frontends/fltk/list_view_widget.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "frontends/fltk/art_images.h"
#include "frontends/fltk/display_text.h"
#include "frontends/fltk/toolkit_style.h"

namespace {

constexpr int kBorder = 2;
constexpr int kScrollbarWidth = 16;
constexpr int kTextPadding = 6;

}  // namespace

// scrollbar_ becomes a child because it is constructed while this group is still current, so end()
// has to wait for the body. As a member it is destroyed before the Fl_Group base and leaves the
// group by itself, so the group does not delete it.
ListViewWidget::ListViewWidget(TListView& list, Fl_Group* parent)
    : Fl_Group(0, 0, list.Place().Width, list.Place().Height),
      ControlWidget(list, parent),
      list_(list),
      scrollbar_(0, 0, kScrollbarWidth, 10) {
  end();
  box(FL_DOWN_BOX);
  color(FL_BACKGROUND2_COLOR);
  scrollbar_.type(FL_VERTICAL);
  // Values are rows, so one click on an arrow moves one row.
  scrollbar_.linesize(1);
  scrollbar_.clear_visible_focus();  // the keyboard belongs to the rows
  scrollbar_.hide();
  scrollbar_.callback([](Fl_Widget* bar, void*) { bar->parent()->redraw(); });
}

int ListViewWidget::CheckBoxLeft() const { return x() + kBorder + 3; }

// Pass the position below the header, not the list index, once the list is scrolled. With y() at
// 100, position 2 starts at 100 + 2 + 17 + 34 = 153.
int ListViewWidget::RowTop(int item) const {
  return y() + kBorder + kHeaderHeight + item * kRowHeight;
}

// Counts whole rows only: a height of 100 leaves 79 pixels, which hold 4 rows. The minimum of 1
// keeps the scrolling sums meaningful in a very low widget.
int ListViewWidget::VisibleRows() const {
  return std::max(1, (h() - 2 * kBorder - kHeaderHeight) / kRowHeight);
}

// Hiding the scrollbar does not reset its value, so a hidden one must be read as 0.
int ListViewWidget::FirstRow() const {
  return scrollbar_.visible() ? static_cast<int>(scrollbar_.value()) : 0;
}

int ListViewWidget::RowAt(int windowY) const {
  const int offset = windowY - (y() + kBorder + kHeaderHeight);
  // Has to come before the division, which rounds toward zero: an offset of -5 would otherwise
  // give row 0 for a click on the header.
  if (offset < 0) return -1;
  const int row = FirstRow() + offset / kRowHeight;
  return row < list_.Count() ? row : -1;
}

void ListViewWidget::UpdateScrollbar() {
  const int hidden = list_.Count() - VisibleRows();
  const int top = y() + kBorder + kHeaderHeight;
  scrollbar_.resize(x() + w() - kBorder - kScrollbarWidth, top, kScrollbarWidth,
                    h() - 2 * kBorder - kHeaderHeight);
  if (hidden <= 0) {
    scrollbar_.hide();
    return;
  }
  // Pulls the position back after the list has shrunk: with 10 entries and 4 visible, a stored 8
  // becomes 6, which shows the last four.
  scrollbar_.value(std::min(static_cast<int>(scrollbar_.value()), hidden), VisibleRows(), 0,
                   list_.Count());
  scrollbar_.show();
}

void ListViewWidget::Refresh() {
  ControlWidget::Refresh();
  // A selection past the new end is dropped, not moved to another row.
  if (selected_ >= list_.Count()) selected_ = -1;
  UpdateScrollbar();
  redraw();
}

void ListViewWidget::Select(int item) {
  // Needs at least one entry, as std::clamp is undefined when the upper limit is below the lower;
  // the callers check this. The clamp is also what lets Down on the last row stay there.
  selected_ = std::clamp(item, 0, list_.Count() - 1);
  // Scrolls just far enough to show the row: with 4 visible and row 0 on top, selecting row 5 puts
  // row 2 on top.
  if (selected_ < FirstRow())
    scrollbar_.value(selected_);
  else if (selected_ >= FirstRow() + VisibleRows())
    scrollbar_.value(selected_ - VisibleRows() + 1);
  redraw();
}

void ListViewWidget::Toggle(int item) {
  // Sends the opposite of the model's present state and changes nothing here. The item indexes
  // Items() directly, so it must be a valid row.
  if (!list_.ItemRequired(item)) Run(Actions.ItemToggled, item, !list_.Items()[item].Checked);
}

void ListViewWidget::ShowRowTip() {
  const int row = RowAt(Fl::event_y());
  const bool required = row >= 0 && list_.ItemRequired(row);
  // The area counts from the widget's corner.
  const int top = kBorder + kHeaderHeight + (row - FirstRow()) * kRowHeight;
  // Giving the area of this row alone lets the tip change from row to row within one widget; the
  // empty area below ends the tip of the row just left.
  if (required) Fl_Tooltip::enter_area(this, 0, top, w(), kRowHeight, TListView::kRequiredHint);
  else
    Fl_Tooltip::enter_area(this, 0, 0, 0, 0, nullptr);
}

int ListViewWidget::handle(int event) {
  // Runs before the group's own handling, which may answer mouse movement itself and end the
  // method.
  if (event == FL_ENTER || event == FL_MOVE) ShowRowTip();
  if (Fl_Group::handle(event)) return 1;
  switch (event) {
    case FL_PUSH: {
      take_focus();
      const int row = RowAt(Fl::event_y());
      // A press on the header or below the last row still takes the focus but leaves the selection
      // as it was.
      if (row < 0) return 1;
      Select(row);
      // Only x is tested, so the strip left of the box counts too: with x() at 0, anything below
      // 20 toggles. Elsewhere the first press selects and the second of a double click toggles.
      const bool onCheckBox = Fl::event_x() < CheckBoxLeft() + kCheckBoxSize + 2;
      if (onCheckBox || Fl::event_clicks() > 0) Toggle(row);
      return 1;
    }
    case FL_FOCUS:
      // As a list reached from outside shows where Space acts: on its first row at the start.
      if (selected_ < 0 && list_.Count() > 0) Select(0);
      // The highlight depends on the focus, so gaining or losing it needs a repaint.
      redraw();
      return 1;
    case FL_UNFOCUS:
      redraw();
      return 1;
    case FL_KEYBOARD: {
      // Keeps Select away from an empty list. Returning 0, here and for other keys below, leaves
      // the key to the window, such as Tab for moving the focus.
      if (list_.Count() == 0) return 0;
      const int key = Fl::event_key();
      if (key == FL_Down) Select(selected_ + 1);
      else if (key == FL_Up) Select(selected_ < 0 ? 0 : selected_ - 1);
      else if (key == FL_Home) Select(0);
      else if (key == FL_End) Select(list_.Count() - 1);
      else if (key == ' ' && selected_ >= 0)
        Toggle(selected_);
      else
        return 0;
      return 1;
    }
    case FL_MOUSEWHEEL:
      if (!scrollbar_.visible()) return 0;
      // Ten entries with 4 visible keep the top row between 0 and 6, however far the wheel turns.
      scrollbar_.value(std::clamp(FirstRow() + Fl::event_dy(), 0, list_.Count() - VisibleRows()));
      redraw();
      return 1;
  }
  return 0;
}

void ListViewWidget::DrawHeader() {
  const int top = y() + kBorder;
  int left = x() + kBorder;
  fl_font(FL_HELVETICA, kDialogFontSize);
  for (const ListColumn& column : TListView::kColumns) {
    fl_draw_box(FL_THIN_UP_BOX, left, top, column.Width, kHeaderHeight, FL_BACKGROUND_COLOR);
    fl_color(active_r() ? FL_FOREGROUND_COLOR : ShadowColour());
    Fl_Align align = (column.RightAligned ? FL_ALIGN_RIGHT : FL_ALIGN_LEFT) | FL_ALIGN_INSIDE;
    fl_draw(column.Caption, left + kTextPadding, top, column.Width - 2 * kTextPadding,
            kHeaderHeight, align, nullptr, 0);
    left += column.Width;
  }
  // Whatever width the columns leave over gets a blank header box, so the header reaches the right
  // border.
  const int right = x() + w() - kBorder;
  if (left < right)
    fl_draw_box(FL_THIN_UP_BOX, left, top, right - left, kHeaderHeight, FL_BACKGROUND_COLOR);
}

void ListViewWidget::DrawRow(int item, int top) {
  const ComponentItem& entry = list_.Items()[item];
  const int left = x() + kBorder;
  const ListColumn& description = TListView::kColumns[0];
  const ListColumn& size = TListView::kColumns[1];
  // The check box, as a flat list box draws it; a required entry's is greyed like a disabled one.
  const bool greyed = !active_r() || list_.ItemRequired(item);
  // Centres the box in the row: (17 - 13) / 2 puts it 2 pixels down.
  const int boxTop = top + (kRowHeight - kCheckBoxSize) / 2;
  fl_draw_box(FL_DOWN_BOX, CheckBoxLeft(), boxTop, kCheckBoxSize, kCheckBoxSize,
              greyed ? FL_BACKGROUND_COLOR : FL_BACKGROUND2_COLOR);
  if (entry.Checked) {
    fl_color(greyed ? ShadowColour() : FL_FOREGROUND_COLOR);
    const int cx = CheckBoxLeft() + 3, cy = boxTop + 6;
    // The tick is a short stroke down and a longer one up, drawn three times a pixel apart to
    // thicken it.
    for (int thick = 0; thick < 3; ++thick) {
      fl_line(cx, cy + thick - 1, cx + 2, cy + 2 + thick - 1);
      fl_line(cx + 2, cy + 2 + thick - 1, cx + 6, cy - 2 + thick - 1);
    }
  }
  const int iconLeft = CheckBoxLeft() + kCheckBoxSize + 3;
  if (const Fl_RGB_Image* icon = ComponentIcon(entry.ImageIndex))
    const_cast<Fl_RGB_Image*>(icon)->draw(iconLeft, top);
  // The caption, highlighted when selected.
  const int textLeft = iconLeft + 18;
  const std::string caption = DisplayText(entry.Caption);
  fl_font(FL_HELVETICA, kDialogFontSize);
  const bool selected = item == selected_;
  const int captionRight = left + description.Width;
  if (selected) {
    // The highlight fits the caption, not the row, and stops at the column's edge.
    const int textWidth =
        std::min(static_cast<int>(fl_width(caption.c_str())) + 4, captionRight - textLeft);
    fl_color(Fl::focus() == this ? SelectionColour() : FL_BACKGROUND_COLOR);
    fl_rectf(textLeft, top, textWidth, kRowHeight);
    if (Fl::focus() == this) {
      fl_color(FL_WHITE);
      fl_line_style(FL_DOT);
      fl_rect(textLeft, top, textWidth, kRowHeight);
      // The line style is shared by all FLTK drawing, so dots left on would show up in whatever is
      // drawn next.
      fl_line_style(0);
    }
  }
  fl_color(!active_r()                       ? ShadowColour()
           : selected && Fl::focus() == this ? FL_WHITE
                                             : FL_FOREGROUND_COLOR);
  fl_draw(caption.c_str(), textLeft + 2, top, captionRight - textLeft - 4, kRowHeight,
          FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP, nullptr, 0);
  fl_color(active_r() ? FL_FOREGROUND_COLOR : ShadowColour());
  const std::string sizeText = DisplayText(entry.SizeText);
  fl_draw(sizeText.c_str(), captionRight + kTextPadding, top, size.Width - 2 * kTextPadding,
          kRowHeight, FL_ALIGN_RIGHT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP, nullptr, 0);
}

void ListViewWidget::draw() {
  draw_box();
  // The outer clip protects the border; the inner one also keeps rows off the header and the
  // scrollbar.
  fl_push_clip(x() + kBorder, y() + kBorder, w() - 2 * kBorder, h() - 2 * kBorder);
  DrawHeader();
  const int rowsRight = x() + w() - kBorder - (scrollbar_.visible() ? kScrollbarWidth : 0);
  fl_push_clip(x() + kBorder, y() + kBorder + kHeaderHeight, rowsRight - x() - kBorder,
               h() - 2 * kBorder - kHeaderHeight);
  const int first = FirstRow();
  // One row more than fits is drawn, so a partly visible last row appears, cut by the clip.
  for (int item = first; item < list_.Count() && item < first + VisibleRows() + 1; ++item)
    DrawRow(item, RowTop(item - first));
  fl_pop_clip();
  fl_pop_clip();
  // Comes after both clips are popped, because the scrollbar lies outside the rows' clip.
  draw_children();
}
