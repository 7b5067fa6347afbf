#pragma once
// A window of the model (TMainForm's or TPrepareForm's Window control): its caption, its icon, its
// client size, fixed; centred on the screen when it first shows. Enter presses the focused push
// button or else the default one, and Esc the cancel button, as in a dialog; the close box
// reports CloseRequested.
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>

#include <string>

#include "frontends/fltk/control_widget.h"

class WindowWidget : public Fl_Double_Window, public ControlWidget {
 public:
  // With `toolFrame` the window draws its own thin frame and small caption bar without any
  // button, and asks the window manager for no decoration: a tool window with no border icons.
  WindowWidget(TControl& window, bool toolFrame);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;
  Fl_Group* InnerGroup(int page) override;
  int handle(int event) override;

  ControlWidget* DefaultButton = nullptr;
  ControlWidget* CancelButton = nullptr;
  ControlWidget* BackButton = nullptr;

 protected:
  void draw() override;

 private:
  void ShowCentred();
  bool toolFrame_;
  Fl_Group client_;  // the model's client area; controls' places count from its corner
  std::string caption_;
  std::string iconName_;
  bool shownOnce_ = false;
};
