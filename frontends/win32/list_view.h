#pragma once
// The components list as a native list view: report view with a check box, an icon and the two
// columns of TListView::kColumns per entry. A required entry's check box is a third state image,
// ticked and greyed; the list refuses to change it, and its tooltip gives the model's hint.
#include <windows.h>
#include <commctrl.h>

#include <optional>

#include "wizard/list_controls.h"

struct ItemToggle {
  int Item;
  bool On;
};

// Gives `list` its check boxes with the required entries' state image, its columns (widths scaled
// to `dpi`), its icons (the list view owns `icons` from here on) and its entries' tooltips.
void SetUpListView(HWND list, HIMAGELIST icons, int dpi);
// Brings the rows up to `model`: new entries are added, and captions, icons, sizes and ticks
// that differ are set.
void RefreshListView(HWND list, const TListView& model);
// The tick or untick that a LVN_ITEMCHANGED reports; nothing for any other change (a selection,
// the check box an entry gets when it is added, a required entry's).
std::optional<ItemToggle> ToggledItem(const NMLISTVIEW& change);
// Whether the change that a LVN_ITEMCHANGING announces would change the check box of an entry
// that `model` requires: the list refuses it.
bool ChangesRequiredCheckBox(const NMLISTVIEW& change, const TListView& model);
// Answers a tooltip request (LVN_GETINFOTIPW): a required entry's tooltip is the model's hint.
void FillItemTip(NMLVGETINFOTIPW& request, const TListView& model);
