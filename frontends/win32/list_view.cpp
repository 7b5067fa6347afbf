/*
 * Keeps a native report list in step with a TListView and reads the list's notifications back into
 * model terms. SetUpListView has to run before rows arrive, since it creates the check box images
 * and the columns that RefreshListView fills. RefreshListView compares what the control shows with
 * the model and writes just the differences. The last three functions judge a notification by its
 * old and new state images or by the model, and keep nothing between calls.
 */
#include "frontends/win32/list_view.h"

#include <string>

#include "frontends/win32/dpi_scaling.h"
#include "system/win32/wide_text.h"

namespace {

constexpr UINT kUnticked = 1;  // state images of a check box list: 1 unticked, 2 ticked
constexpr UINT kTicked = 2;
constexpr UINT kRequired = 3;  // ours, added to the list's own: ticked and greyed
constexpr int kCheckBoxSize = 13;

// The one-based image index lies in bits 12 to 15 of an item's state: 0x2000 gives 2, and 0 means
// no image.
UINT StateImage(UINT state) { return (state & LVIS_STATEIMAGEMASK) >> 12; }

// Adds the required entries' state image to the list's check boxes: a ticked check box drawn as a
// disabled one is, on the list's own background.
void AddRequiredStateImage(HWND list) {
  // The list creates these images when it gets LVS_EX_CHECKBOXES, so that style has to be set
  // first.
  auto states = reinterpret_cast<HIMAGELIST>(SendMessageW(list, LVM_GETIMAGELIST, LVSIL_STATE, 0));
  if (!states) return;
  int width = 0, height = 0;
  ImageList_GetIconSize(states, &width, &height);
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  HDC screen = GetDC(nullptr);
  HDC canvas = CreateCompatibleDC(screen);
  // Made to match the screen, because a new memory DC holds a monochrome bitmap and one made to
  // match it would have no colours.
  HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  HGDIOBJ before = SelectObject(canvas, picture);
  RECT all{0, 0, width, height};
  HBRUSH fill = CreateSolidBrush(background);
  FillRect(canvas, &all, fill);
  DeleteObject(fill);
  // Centred, and shrunk in a narrow image: 16 pixels wide gives a box from 1 to 14.
  const int size = width < kCheckBoxSize ? width : kCheckBoxSize;
  RECT box{(width - size) / 2, (height - size) / 2, 0, 0};
  box.right = box.left + size;
  box.bottom = box.top + size;
  DrawFrameControl(canvas, &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE);
  // The picture must be out of the DC before the image list can read it.
  SelectObject(canvas, before);
  DeleteDC(canvas);
  // Background pixels become transparent. The picture lands after the two existing images, at
  // zero-based index 2, which is state image 3 (kRequired). The image list copies it, so it can be
  // deleted.
  ImageList_AddMasked(states, picture, background);
  DeleteObject(picture);
}

std::string ItemText(HWND list, int item, int column) {
  wchar_t text[512] = {};
  LVITEMW query{};
  query.iSubItem = column;
  query.pszText = text;
  query.cchTextMax = 512;
  SendMessageW(list, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&query));
  return Utf8(text);
}

void SetItemText(HWND list, int item, int column, const std::string& text) {
  if (ItemText(list, item, column) == text) return;
  LVITEMW change{};
  change.iSubItem = column;
  // A named buffer, because pszText needs writable text that lives until the message returns.
  WideText wide = Wide(text);
  change.pszText = wide.data();
  SendMessageW(list, LVM_SETITEMTEXTW, item, reinterpret_cast<LPARAM>(&change));
}

void SetItemImage(HWND list, int item, int image) {
  LVITEMW change{};
  change.mask = LVIF_IMAGE;
  change.iItem = item;
  SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&change));
  if (change.iImage == image) return;
  change.iImage = image;
  SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&change));
}

// The state mask limits the write to the image bits, so selection and focus stay. The write raises
// LVN_ITEMCHANGING too, and ChangesRequiredCheckBox would refuse a required entry's change to
// image 3, so notifications must be kept out meanwhile.
void SetItemState(HWND list, int item, UINT image) {
  const UINT state = INDEXTOSTATEIMAGEMASK(image);
  const LRESULT shown = SendMessageW(list, LVM_GETITEMSTATE, item, LVIS_STATEIMAGEMASK);
  if ((shown & LVIS_STATEIMAGEMASK) == state) return;
  LVITEMW change{};
  change.stateMask = LVIS_STATEIMAGEMASK;
  change.state = state;
  SendMessageW(list, LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&change));
}

}  // namespace

void SetUpListView(HWND list, HIMAGELIST icons, int dpi) {
  const DWORD styles = LVS_EX_CHECKBOXES | LVS_EX_INFOTIP;
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, styles, styles);
  AddRequiredStateImage(list);
  if (icons) SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons));
  int index = 0;
  for (const ListColumn& column : TListView::kColumns) {
    LVCOLUMNW added{};
    added.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    added.fmt = column.RightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
    added.cx = ScaledPixels(column.Width, dpi);
    WideText caption = Wide(column.Caption);
    added.pszText = caption.data();
    SendMessageW(list, LVM_INSERTCOLUMNW, index++, reinterpret_cast<LPARAM>(&added));
  }
}

void RefreshListView(HWND list, const TListView& model) {
  const auto& items = model.Items();
  // Rows and entries pair by index: with 3 rows and 5 entries, rows 3 and 4 are appended. No row
  // is removed.
  for (int item = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
       item < model.Count(); ++item) {
    LVITEMW added{};
    added.mask = LVIF_TEXT | LVIF_IMAGE;
    added.iItem = item;
    WideText caption = Wide(items[item].Caption);
    added.pszText = caption.data();
    added.iImage = items[item].ImageIndex;
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&added));
  }
  // New rows pass through here as well, since inserting sets neither their size column nor their
  // tick.
  for (int item = 0; item < model.Count(); ++item) {
    const ComponentItem& entry = items[item];
    SetItemText(list, item, 0, entry.Caption);
    SetItemImage(list, item, entry.ImageIndex);
    SetItemText(list, item, 1, entry.SizeText);
    SetItemState(list, item,
                 model.ItemRequired(item) ? kRequired : entry.Checked ? kTicked : kUnticked);
  }
}

std::optional<ItemToggle> ToggledItem(const NMLISTVIEW& change) {
  if (change.hdr.code != LVN_ITEMCHANGED || !(change.uChanged & LVIF_STATE) || change.iItem < 0)
    return std::nullopt;
  // Going from 1 to 2 is a tick and from 2 to 1 an untick. A new row's 0 to 1 and a required
  // entry's 1 to 3 fail isBox.
  const UINT before = StateImage(change.uOldState), after = StateImage(change.uNewState);
  const auto isBox = [](UINT image) { return image == kUnticked || image == kTicked; };
  if (before == after || !isBox(before) || !isBox(after)) return std::nullopt;
  return ItemToggle{change.iItem, after == kTicked};
}

bool ChangesRequiredCheckBox(const NMLISTVIEW& change, const TListView& model) {
  if (change.hdr.code != LVN_ITEMCHANGING || !(change.uChanged & LVIF_STATE)) return false;
  if (change.iItem < 0 || change.iItem >= model.Count() || !model.ItemRequired(change.iItem))
    return false;
  // Equal images mean that something else changes, such as the selection, which required entries
  // still allow.
  return StateImage(change.uNewState) != StateImage(change.uOldState);
}

void FillItemTip(NMLVGETINFOTIPW& request, const TListView& model) {
  if (request.iItem < 0 || request.iItem >= model.Count() || !model.ItemRequired(request.iItem))
    return;
  // Cuts the hint to the list's buffer, terminator included. Other entries have returned with
  // their tip text untouched.
  lstrcpynW(request.pszText, Wide(TListView::kRequiredHint).c_str(), request.cchTextMax);
}
