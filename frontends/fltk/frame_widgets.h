#pragma once
// The controls that frame or hold others: panels, bevel lines, group boxes, the page container,
// pictures, and the list box.
#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Hold_Browser.H>

#include <string>
#include <vector>

#include "frontends/fltk/control_widget.h"
#include "wizard/list_controls.h"

// A panel: borderless and the dialog's colour unless the application styles it. A click on it is
// reported as Clicked.
class PanelWidget : public Fl_Group, public ControlWidget {
 public:
  PanelWidget(TControl& control, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  Fl_Group* InnerGroup(int page) override;
  int handle(int event) override;
};

// An etched line along the top of its box, as a bevel drawn as a top line looks.
class LineWidget : public Fl_Box, public ControlWidget {
 public:
  LineWidget(TControl& control, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }

 protected:
  void draw() override;
};

// An etched frame with its caption set into the top edge.
class GroupBoxWidget : public Fl_Group, public ControlWidget {
 public:
  GroupBoxWidget(TControl& control, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;
  Fl_Group* InnerGroup(int page) override;

 protected:
  void draw() override;

 private:
  std::string caption_;
};

// The page container: one group per page, only the current one shown.
class PageContainerWidget : public Fl_Group, public ControlWidget {
 public:
  PageContainerWidget(TNotebook& notebook, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;
  Fl_Group* InnerGroup(int page) override;

 private:
  TNotebook& notebook_;
  std::vector<Fl_Group*> pages_;
};

// The model's picture centred in the box, drawn over its parent's colour; nothing while the
// picture is missing. A click on it is reported as Clicked.
class PictureWidget : public Fl_Box, public ControlWidget {
 public:
  PictureWidget(TControl& control, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;
  int handle(int event) override;

 protected:
  void draw() override;
};

// A plain list of lines (the WorkList's store); it is only filled while it is shown.
class ListBoxWidget : public Fl_Hold_Browser, public ControlWidget {
 public:
  ListBoxWidget(TListBox& listBox, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;

 private:
  TListBox& listBox_;
};
