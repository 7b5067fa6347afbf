#pragma once
// A window of the model drawn with FLTK: one widget per control, each at the model's place inside
// its parent (controls of a page live in that page's group of the page container, so only the
// current page's controls show). Refreshing touches only the controls whose Changed() is set.
#include <map>
#include <string>
#include <vector>

#include "frontends/fltk/control_widget.h"
#include "frontends/fltk/window_widget.h"
#include "wizard/control.h"
#include "wizard/list_controls.h"

class FormView {
 public:
  // `window` is the model's Window control; `controls` are the rest, parents before the controls
  // inside them. A tool frame gives the window its own caption bar and no border icons.
  FormView(TControl& window, const std::vector<TControl*>& controls, bool toolFrame = false);
  ~FormView();
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  WindowWidget& Window() { return *window_; }
  // The widget of `control`; every control given to the constructor has one.
  ControlWidget& Of(const TControl& control);
  // Brings every changed control's widget up to the model and clears its mark; the widgets
  // damage what they must repaint, and the next flush draws it. Controls of pages that are not
  // showing wait until their page shows: during a copy this runs once per block, and only the
  // showing controls are looked at. True when a refreshed control must be drawn at once.
  bool RefreshChanged();

 private:
  ControlWidget* Make(TControl& control, Fl_Group* parent);
  Fl_Group* ParentGroup(const TControl& control);
  void LinkLabelsToEdits(const std::vector<TControl*>& controls);

  static bool Refresh(const std::vector<ControlWidget*>& widgets);

  WindowWidget* window_;  // owns every widget, as FLTK windows own their children
  std::vector<ControlWidget*> widgets_;
  // The same widgets by where they show: outside the pages, and on each page.
  std::vector<ControlWidget*> offPages_;
  std::vector<std::vector<ControlWidget*>> onPage_;  // by page number
  const TNotebook* notebook_ = nullptr;
  int refreshedPage_ = -1;
  std::map<const TControl*, ControlWidget*> byControl_;
  std::map<std::string, ControlWidget*> byName_;
};
