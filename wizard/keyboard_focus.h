#pragma once
// Where the keyboard focus goes in the wizard window, as a dialog manager moves it. The rules are
// the window model's, so every front end moves the focus alike.
#include <vector>

#include "wizard/main_form.h"

// The controls Tab visits now, in the layout's order, which Shift+Tab walks backwards and which
// starts again at its beginning after its end: the page's controls from the top, then Back, Next
// and Cancel. Every edit, memo, check box, list and push button that is on the screen (it and the
// controls round it visible, on the page showing) and enabled is one. Picture buttons are not:
// the layout makes them graphic controls, which only the mouse reaches.
std::vector<TControl*> TabStops(TMainForm& form);

// The control that has the focus as a page is entered: the page's first field, check box or list
// among the tab stops, so the user can type at once; on a page without one, Next, so Enter goes
// on; else Cancel. Nullptr when no control can take the focus.
TControl* PageEntryFocus(TMainForm& form);
