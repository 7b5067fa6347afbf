#pragma once
// The components list as a native list view: report view with a check box, an icon and the two
// columns of TListView::kColumns per entry.
#include <windows.h>
#include <commctrl.h>

#include <optional>

#include "wizard/list_controls.h"

struct ItemToggle {
  int Item;
  bool On;
};

// Gives `list` its check boxes, its columns (widths scaled to `dpi`) and its icons (the list
// view owns `icons` from here on).
void SetUpListView(HWND list, HIMAGELIST icons, int dpi);
// Brings the rows up to `model`: new entries are added, and captions, icons, sizes and ticks
// that differ are set.
void RefreshListView(HWND list, const TListView& model);
// The tick or untick that a LVN_ITEMCHANGED reports; nothing for any other change (a selection,
// or the check box an entry gets when it is added).
std::optional<ItemToggle> ToggledItem(const NMLISTVIEW& change);
