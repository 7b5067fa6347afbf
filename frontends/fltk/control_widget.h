#pragma once
// One control of the window model drawn by one FLTK widget. The widget reads the model only in
// Refresh, which the view calls for controls whose Changed() is set; user input goes out through
// the actions the application attaches, never into the model directly.
#include <FL/Fl_Widget.H>

#include <functional>
#include <string>
#include <utility>

#include "wizard/control.h"
#include "wizard/control_actions.h"

class Fl_Group;

class ControlWidget {
 public:
  ControlWidget(TControl& control, Fl_Group* parent);
  virtual ~ControlWidget() = default;
  ControlWidget(const ControlWidget&) = delete;
  ControlWidget& operator=(const ControlWidget&) = delete;

  virtual Fl_Widget& Widget() = 0;
  // Brings the widget up to the model: place, visibility and enabled state, then what the kind
  // adds (text, tick, items, position of a bar). Draws nothing itself: it only damages.
  virtual void Refresh();
  // The group that controls inside this one go into, or nullptr for a control that holds none.
  virtual Fl_Group* InnerGroup(int page);
  // Whether a change must be drawn at once. A change that comes in a fast stream (a progress bar
  // stepping once per copied block) may wait a few milliseconds for the next event check.
  virtual bool DrawsAtOnce() const { return true; }
  // Gives the widget the keyboard focus, as the wizard does when a page is entered.
  virtual void Focus() { Widget().take_focus(); }

  TControl& Control() const { return control_; }
  ControlActions Actions;

 protected:
  // The widget's place in window coordinates: the model's place inside the parent.
  int WindowLeft() const;
  int WindowTop() const;
  // Moves the widget to the model's place (keeping its size) or resizes it, repainting the area
  // it leaves.
  void PlaceAt(int x, int y, int w, int h);

 private:
  TControl& control_;
  Fl_Group* parent_;  // the group holding the widget; nullptr for the window's own client area
};
