/*
 * Shows the model's texts in labels, edits and memos, passing them through DisplayText. A label
 * measures and places itself on each Refresh, while the edit and the memo replace their text only
 * when it differs, which spares the user's cursor or scroll place. A label's Refresh stores the
 * text and the chosen font size and draw uses both, so nothing shows until Refresh has run.
 */
#include "frontends/fltk/text_widgets.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "frontends/fltk/display_text.h"
#include "frontends/fltk/toolkit_style.h"

namespace {

// Sizes and draws texts with "&" taken as the accelerator mark, as dialog labels do.
class AcceleratorMarks {
 public:
  // fl_draw_shortcut is global to FLTK, so the old value is put back at the end of the scope and
  // other drawing keeps its own setting.
  AcceleratorMarks() : saved_(fl_draw_shortcut) { fl_draw_shortcut = 1; }
  ~AcceleratorMarks() { fl_draw_shortcut = saved_; }

 private:
  char saved_;
};

}  // namespace

LabelWidget::LabelWidget(TControl& control, Fl_Group* parent)
    : Fl_Box(0, 0, 0, 0), ControlWidget(control, parent) {
  box(FL_NO_BOX);
  labeltype(kPlainLabel);
  size_ = labelsize();
}

Fl_Align LabelWidget::TextAlign() const {
  Fl_Align align = FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_CLIP;
  return Control().Place().Width > 0 ? align | FL_ALIGN_WRAP : align;
}

void LabelWidget::Measure(Fl_Fontsize size, int& width, int& height) const {
  AcceleratorMarks marks;
  fl_font(labelfont(), size);
  height = 0;
  fl_measure(text_.c_str(), width, height, 0);
  // An empty text still gets the height of one line.
  height = std::max(height, fl_height());
}

// Starts from the container's right edge and narrows to the nearest visible control that begins
// further right and shares some of the label's rows. At Left 10 in a container 300 wide, with such
// a control at 110 and a gap of 3, the room is 97. The caller must have checked that there is a
// parent.
int LabelWidget::RoomToTheRight(int height, int gap) const {
  const ControlPlace& place = Control().Place();
  const Fl_Group* holder = parent();
  int room = holder->w() - place.Left;
  for (int i = 0; i < holder->children(); ++i) {
    const auto* beside = dynamic_cast<const ControlWidget*>(holder->child(i));
    if (!beside || beside == this || !beside->Control().Visible()) continue;
    const ControlPlace& other = beside->Control().Place();
    const int otherHeight = other.Height > 0 ? other.Height : height;  // a self-sized one: a line
    if (other.Left > place.Left && other.Top < place.Top + height &&
        place.Top < other.Top + otherHeight)
      room = std::min(room, other.Left - place.Left - gap);
  }
  return room;
}

void LabelWidget::Refresh() {
  text_ = DisplayText(Control().Text());
  size_ = labelsize();
  const ControlPlace& place = Control().Place();
  int width = place.Width, height = place.Height;
  if (width <= 0 || height <= 0) {
    int measuredWidth = std::max(width, 0), measuredHeight = 0;
    // Measure leaves its font current, so the fl_width calls that follow give a blank at the size
    // just measured.
    Measure(size_, measuredWidth, measuredHeight);
    // Before a control beside it the text leaves a blank, so the two read as two words.
    if (width <= 0 && parent() &&
        measuredWidth > RoomToTheRight(measuredHeight, static_cast<int>(fl_width(' ')))) {
      int smallerWidth = 0, smallerHeight = 0;
      Measure(size_ - 1, smallerWidth, smallerHeight);
      if (smallerWidth <= RoomToTheRight(smallerHeight, static_cast<int>(fl_width(' ')))) {
        size_ = size_ - 1;
        measuredWidth = smallerWidth;
        measuredHeight = smallerHeight;
      }
    }
    if (width <= 0) width = measuredWidth;
    if (height <= 0) height = measuredHeight;
  }
  PlaceAt(WindowLeft(), WindowTop(), width, height);
  ControlWidget::Refresh();
  // A label is transparent: what lies beneath it is drawn again before its new text.
  if (Fl_Window* holder = window())
    holder->damage(FL_DAMAGE_ALL, x(), y(), w(), h());
  else
    redraw();
}

void LabelWidget::draw() {
  draw_box();  // nothing, unless the label is made opaque
  AcceleratorMarks marks;
  fl_font(labelfont(), size_);
  if (!active_r()) {
    fl_color(HighlightColour());
    fl_draw(text_.c_str(), x() + 1, y() + 1, w(), h(), TextAlign(), nullptr, 0);
    fl_color(ShadowColour());
  } else {
    fl_color(labelcolor());
  }
  fl_draw(text_.c_str(), x(), y(), w(), h(), TextAlign(), nullptr, 0);
}

int LabelWidget::handle(int event) {
  // visible_r looks at the parents too, so the focus does not go to a field on a hidden page.
  if (event == FL_SHORTCUT && FocusTarget && FocusTarget->visible_r() &&
      test_shortcut(text_.c_str(), true)) {
    FocusTarget->take_focus();
    return 1;
  }
  return Fl_Box::handle(event);
}

EditWidget::EditWidget(TControl& control, Fl_Group* parent)
    : Fl_Input(0, 0, control.Place().Width, control.Place().Height), ControlWidget(control, parent) {
  box(FL_DOWN_BOX);
  when(FL_WHEN_CHANGED);
  callback([](Fl_Widget* widget, void*) {
    EditWidget* edit = static_cast<EditWidget*>(widget);
    Run(edit->Actions.Typed, edit->value());
  });
}

void EditWidget::Refresh() {
  ControlWidget::Refresh();
  // Only a text that differs from what the user sees replaces it, so typing keeps its cursor.
  if (value() != Control().Text()) value(DisplayText(Control().Text()).c_str());
}

void EditWidget::Focus() {
  // The cursor at the end and the mark at 0 select the whole text.
  if (take_focus()) position(size(), 0);
}

MemoWidget::MemoWidget(TControl& control, Fl_Group* parent)
    : Fl_Text_Display(0, 0, control.Place().Width, control.Place().Height),
      ControlWidget(control, parent) {
  // A text display is a group; ending it keeps widgets made later from becoming its children.
  end();
  buffer(buffer_);
  box(FL_DOWN_BOX);
  color(FL_BACKGROUND_COLOR);
  textfont(FL_HELVETICA);
  textsize(kDialogFontSize);
  scrollbar_width(16);
}

void MemoWidget::Refresh() {
  ControlWidget::Refresh();
  if (shown_ == Control().Text()) return;
  shown_ = Control().Text();
  buffer_.text(DisplayText(shown_).c_str());
}

int MemoWidget::handle(int event) {
  // The base class goes first because it may set its text cursor on these events; the arrow has to
  // be set after it to last.
  int handled = Fl_Text_Display::handle(event);
  if ((event == FL_ENTER || event == FL_MOVE) && window()) window()->cursor(FL_CURSOR_DEFAULT);
  return handled;
}
