#pragma once
// The controls the user presses or ticks: push buttons, picture buttons and check boxes. "&x" in
// a caption makes Alt+x press or tick it.
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>

#include "frontends/fltk/control_widget.h"

// A push button; the default button (Enter) carries the black frame Windows gives it. Tab
// reaches it, but a click presses it without taking the focus from the control that has it, so
// that after a question the button asked (Cancel's, answered No) Enter goes on as before instead
// of asking again.
class ButtonWidget : public Fl_Button, public ControlWidget {
 public:
  ButtonWidget(TControl& control, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;
  int handle(int event) override;

  bool IsDefault = false;

 protected:
  void draw() override;
};

// A flat button showing a glyph (the model's picture), greyed while disabled; its hint is its
// tooltip. Like the graphic control the layout makes it, it never takes the keyboard focus.
class SpeedButtonWidget : public Fl_Button, public ControlWidget {
 public:
  SpeedButtonWidget(TControl& control, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;

 protected:
  void draw() override;
};

// A check box; without a width in the model it is as wide as its caption needs.
class CheckBoxWidget : public Fl_Check_Button, public ControlWidget {
 public:
  CheckBoxWidget(TControl& control, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;
};
