// What the form's window does with the messages of the system and of its controls: each user
// action goes out through the control's actions; everything else is the system's default.
#include "frontends/win32/form_window.h"

#include "frontends/win32/art_resources.h"
#include "frontends/win32/dpi_scaling.h"
#include "frontends/win32/list_view.h"
#include "wizard/system_menu.h"

// The form travels as the creation parameter and is stored with the window at WM_NCCREATE, the
// first message that carries it. From then on each message finds its form there.
LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* created = reinterpret_cast<CREATESTRUCTW*>(l);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created->lpCreateParams));
  }
  auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Passes on messages that come before the constructor has stored window_ and after the
  // destructor has cleared the pointer.
  if (!form || form->window_ != window) return DefWindowProcW(window, message, w, l);
  LRESULT result = 0;
  bool answered = false;
  form->failures_.Run([&] {
    result = form->Handle(message, w, l);
    answered = true;
  });
  // If Handle threw, result was never set, so the system's default answers instead.
  return answered ? result : DefWindowProcW(window, message, w, l);
}

LRESULT FormWindow::Handle(UINT message, WPARAM w, LPARAM l) {
  // A case that returns has answered the message; one that breaks goes on to the default procedure
  // below.
  switch (message) {
    case WM_COMMAND:
      Command(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
      return 0;
    case WM_NOTIFY: return Notify(*reinterpret_cast<const NMHDR*>(l));
    case WM_DRAWITEM: Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(l)); return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      HWND from = reinterpret_cast<HWND>(l);
      NativeControl* control = ById(GetDlgCtrlID(from), from);
      if (!control || !control->Background) break;
      // Both are needed: the brush fills the control, while this colour fills the cells behind its
      // text.
      SetBkColor(reinterpret_cast<HDC>(w), control->BackgroundColour);
      return reinterpret_cast<LRESULT>(control->Background);
    }
    case WM_SETCURSOR: {
      // The memos are read, never typed into: they show the arrow.
      NativeControl* control =
          ById(GetDlgCtrlID(reinterpret_cast<HWND>(w)), reinterpret_cast<HWND>(w));
      // Only the text area gets the arrow; scroll bars and borders keep the default. TRUE stops
      // the system from setting another cursor.
      if (control && control->Model->Kind() == ControlKind::Memo && LOWORD(l) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));  // IDC_ARROW
        return TRUE;
      }
      break;
    }
    case DM_GETDEFID:
      // The dialog manager asks this when Enter is pressed. Without a default button it reports
      // IDOK, which is 1 and so no control's ID, and Command ignores it.
      if (defaultButton_) return MAKELRESULT(defaultButton_->Id, DC_HASDEFID);
      break;
    case WM_ACTIVATE:
      // The focus comes back to the control that had it, as in a dialog.
      if (LOWORD(w) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Focus outside this window is not recorded, so an earlier saved control stays valid.
        if (focus && IsChild(window_, focus)) savedFocus_ = focus;
      } else if (savedFocus_ && IsWindowVisible(savedFocus_) && IsWindowEnabled(savedFocus_)) {
        SetFocus(savedFocus_);
        // The default handling would move the focus to the window itself, undoing the line above.
        return 0;
      }
      break;
    // Returning here keeps the default procedure from destroying the window; what closing means is
    // left to the action.
    case WM_CLOSE: Run(controls_[0].Actions.CloseRequested); return 0;
    case WM_SYSCOMMAND:
      if (SystemCommandOpensAbout(static_cast<uint32_t>(w)) && AboutChosen) {
        AboutChosen();
        return 0;
      }
      break;
    case WM_NCHITTEST:
      // The default procedure first finds the part under the mouse, and FrameHitTest turns that
      // into the answer.
      return FrameHitTest(static_cast<int>(DefWindowProcW(window_, message, w, l)));
  }
  return DefWindowProcW(window_, message, w, l);
}

// Esc arrives as a command even while the cancel button is disabled, so the state is tested here
// for clicks and keys alike.
void FormWindow::Click(NativeControl& control) {
  if (IsWindowEnabled(control.Handle)) Run(control.Actions.Clicked);
}

void FormWindow::Command(int id, int code, HWND from) {
  // The dialog manager reports Esc as IDCANCEL; Enter it reports as the default button's ID.
  if (id == IDCANCEL) {
    if (cancelButton_) Click(*cancelButton_);
    return;
  }
  NativeControl* control = ById(id, from);
  if (!control || updating_) return;
  switch (control->Model->Kind()) {
    case ControlKind::Button:
    case ControlKind::SpeedButton:
      if (code == BN_CLICKED) Click(*control);
      return;
    case ControlKind::CheckBox:
      if (code == BN_CLICKED)
        Run(control->Actions.Toggled, SendMessageW(from, BM_GETCHECK, 0, 0) == BST_CHECKED);
      return;
    case ControlKind::Edit:
      // EN_CHANGE carries no text, so the whole content is read back from the window.
      if (code == EN_CHANGE) Run(control->Actions.Typed, WindowText(from));
      return;
    case ControlKind::Panel:
    case ControlKind::Picture:
      if (code == STN_CLICKED) Run(control->Actions.Clicked);
      return;
    default: return;
  }
}

LRESULT FormWindow::Notify(const NMHDR& header) {
  NativeControl* control = ById(static_cast<int>(header.idFrom), header.hwndFrom);
  // While updating_ is set, the refresh's own changes are neither refused nor reported.
  if (!control || updating_ || control->Model->Kind() != ControlKind::ListView) return 0;
  const auto& list = static_cast<const TListView&>(*control->Model);
  if (header.code == LVN_GETINFOTIPW) {
    // The tip is the list view's own structure to be filled in, hence the cast.
    FillItemTip(*reinterpret_cast<NMLVGETINFOTIPW*>(const_cast<NMHDR*>(&header)), list);
    return 0;
  }
  const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
  // Must come before the toggle test, so that a refused change is not reported as made. TRUE
  // vetoes the change; 0 lets it through.
  if (ChangesRequiredCheckBox(change, list)) return TRUE;  // refused
  if (const auto toggle = ToggledItem(change))
    Run(control->Actions.ItemToggled, toggle->Item, toggle->On);
  return 0;
}

void FormWindow::Draw(const DRAWITEMSTRUCT& item) {
  NativeControl* control = ById(static_cast<int>(item.CtlID), item.hwndItem);
  if (!control) return;
  const TControl& model = *control->Model;
  if (model.Kind() == ControlKind::Picture) {
    // A picture inside a panel with a colour of its own shows that colour round it.
    const int parent = parentOf_[indexOf_.at(&model)];
    // Outside any panel the picture's own background counts, and without one the system's button
    // colour.
    const NativeControl& holder = parent >= 0 ? controls_[parent] : *control;
    const COLORREF round =
        holder.Background ? holder.BackgroundColour : GetSysColor(COLOR_BTNFACE);
    DrawPicture(item.hDC, item.rcItem, model.Picture(), PictureScale(dpi_), round);
    return;
  }
  // A speed button: a flat push button with its glyph, greyed while disabled.
  RECT face = item.rcItem;
  const bool pressed = item.itemState & ODS_SELECTED;
  DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  if (model.Picture().empty()) return;
  HIMAGELIST glyphs = Glyphs(model.Picture());
  // Without its strip the button keeps its bare face.
  if (!glyphs) return;
  int width = 0, height = 0;
  ImageList_GetIconSize(glyphs, &width, &height);
  // The glyph moves with the pressed face. For a face from 0 to 25 and a glyph 17 wide, it starts
  // at 4, or at 5 when pressed.
  const int shift = pressed ? 1 : 0;
  ImageList_Draw(glyphs, (item.itemState & ODS_DISABLED) ? 1 : 0, item.hDC,
                 (face.left + face.right - width) / 2 + shift,
                 (face.top + face.bottom - height) / 2 + shift, ILD_TRANSPARENT);
}
