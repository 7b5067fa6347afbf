#pragma once
// The components list: a report view with a header, a check box, a small icon and the caption in
// "Description", and the size text right-aligned in "Size". Clicking a check box or pressing the
// space bar on the selected row reports ItemToggled with the new state; the model decides. A
// required entry's check box is drawn ticked and greyed, takes no clicks, and the row's tooltip
// says why.
#include <FL/Fl_Group.H>
#include <FL/Fl_Scrollbar.H>

#include "frontends/fltk/control_widget.h"
#include "wizard/list_controls.h"

class ListViewWidget : public Fl_Group, public ControlWidget {
 public:
  ListViewWidget(TListView& list, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;
  int handle(int event) override;

  static constexpr int kRowHeight = 17;
  static constexpr int kHeaderHeight = 17;
  static constexpr int kCheckBoxSize = 13;
  // Where row `item` would be drawn with the list scrolled to the top, in window coordinates:
  // the place a click on its check box lands.
  int CheckBoxLeft() const;
  int RowTop(int item) const;

 protected:
  void draw() override;

 private:
  int VisibleRows() const;
  int FirstRow() const;
  int RowAt(int windowY) const;
  // Reports the user's tick or untick of `item`, unless the entry is required.
  void Toggle(int item);
  // The tooltip of the row under the mouse.
  void ShowRowTip();
  void UpdateScrollbar();
  void Select(int item);
  void DrawHeader();
  void DrawRow(int item, int top);

  TListView& list_;
  Fl_Scrollbar scrollbar_;
  int selected_ = -1;
};
