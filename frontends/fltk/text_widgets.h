#pragma once
// The controls that show text: labels, one-line edits and read-only memos.
#include <FL/Fl_Box.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <string>

#include "frontends/fltk/control_widget.h"

// A static text, transparent over what lies beneath it unless given a box. With a width in the
// model it wraps inside its box; without one it sizes itself to its text, and when that text would
// run past its container's edge or into the next control on its line, it is drawn one pixel
// smaller if that makes it fit: the layout's places were chosen for a narrower dialog font than
// ours, and a whole text a pixel smaller reads better than a cut one. "&x" underlines x, and
// Alt+x then focuses the label's focus target, as a dialog label does for the edit beside it. A
// disabled label is drawn embossed.
class LabelWidget : public Fl_Box, public ControlWidget {
 public:
  LabelWidget(TControl& control, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;
  int handle(int event) override;

  Fl_Widget* FocusTarget = nullptr;

 protected:
  void draw() override;

 private:
  Fl_Align TextAlign() const;
  // Measures the text at `size`; `width` 0 measures it on one line, else wrapped to `width`.
  void Measure(Fl_Fontsize size, int& width, int& height) const;
  // The width the text may take before it runs past the container, or comes nearer than `gap`
  // to a control beside it.
  int RoomToTheRight(int height, int gap) const;
  std::string text_;
  Fl_Fontsize size_;  // the font size the text is drawn at
};

// A one-line edit; each change the user makes is reported as Typed. Enter is not its own: it
// goes on to the window, which presses the default button.
class EditWidget : public Fl_Input, public ControlWidget {
 public:
  EditWidget(TControl& control, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;
  // With its whole text selected, as a dialog's field reached from outside is: typing replaces it.
  void Focus() override;
};

// A read-only text with scroll bars and no line wrapping, on the button-face colour, with the
// arrow cursor.
class MemoWidget : public Fl_Text_Display, public ControlWidget {
 public:
  MemoWidget(TControl& control, Fl_Group* parent);
  ~MemoWidget() override { buffer(nullptr); }  // lets go of buffer_ before it goes
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;
  int handle(int event) override;

 private:
  Fl_Text_Buffer buffer_;
  std::string shown_;  // the model text the buffer holds
};
