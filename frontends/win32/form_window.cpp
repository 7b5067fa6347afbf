/*
 * Builds the native windows for a form's controls and afterwards copies the model's state into
 * them. One index identifies a control throughout: in the records, in its control ID and in the
 * tables of parents and contents that the constructor fills. RefreshChanged chooses the indices
 * that are due, and Refresh compares each with the Shown values of its record, calling the system
 * for places, enabling and visibility only where they differ. The window itself is index 0 and is
 * refreshed last.
 */
#include "frontends/win32/form_window.h"

#include <commctrl.h>

#include "frontends/win32/art_resources.h"
#include "frontends/win32/control_ids.h"
#include "frontends/win32/dpi_scaling.h"
#include "frontends/win32/list_view.h"
#include "frontends/win32/window_classes.h"
#include "system/win32/wide_text.h"

namespace {

// ShowCentred computes the outer size from the same styles, so both uses must agree.
// WS_CLIPCHILDREN keeps the window's own painting off the controls.
DWORD FrameStyle(WindowFrame frame) {
  return frame == WindowFrame::Dialog ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN
                                      : WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
}

// A dialog frame would take the icon off the caption; the wizard keeps the plain single border.
DWORD FrameExtendedStyle(WindowFrame frame) {
  return frame == WindowFrame::ToolWindow ? WS_EX_TOOLWINDOW : 0;
}

// Controls that only hold or underline others lie beneath them, so the controls inside show and
// take the clicks.
bool LiesBeneath(ControlKind kind) {
  return kind == ControlKind::Panel || kind == ControlKind::PageContainer ||
         kind == ControlKind::GroupBox || kind == ControlKind::Line;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

FormWindow::FormWindow(const char* className, WindowFrame frame,
                       const std::vector<TControl*>& controls, const DialogFonts& fonts, int dpi,
                       CallbackFailures& failures)
    : failures_(failures), frame_(frame), dpi_(dpi) {
  RegisterFormClass(className, Procedure);
  // Sized once and never again: indexOf_ and the default and cancel button pointers rely on the
  // records staying where they are.
  controls_.resize(controls.size());
  for (size_t i = 0; i < controls.size(); ++i) {
    controls_[i].Model = controls[i];
    controls_[i].Id = ControlId(static_cast<int>(i));
    controls_[i].Font = fonts.Text();
    indexOf_[controls[i]] = static_cast<int>(i);
    if (controls[i]->Kind() == ControlKind::PageContainer)
      notebook_ = static_cast<const TNotebook*>(controls[i]);
  }
  // Parents by name: a control inside another sits in it; an empty name is the window itself.
  std::map<std::string, int> byName;
  // Starts at 1, so a parent name that means the window is not found and leaves -1. Of two
  // controls with the same name, the later one counts as the parent.
  for (size_t i = 1; i < controls.size(); ++i) byName[controls[i]->Name()] = static_cast<int>(i);
  parentOf_.assign(controls.size(), -1);
  inside_.resize(controls.size());
  for (size_t i = 1; i < controls.size(); ++i) {
    auto found = byName.find(controls[i]->Parent().Name);
    if (found != byName.end()) parentOf_[i] = found->second;
    // Climbs through entries already filled in, which is why parents must come first. Control 5 in
    // panel 3 in panel 2 is entered under both 3 and 2.
    for (int p = parentOf_[i]; p >= 0; p = parentOf_[p]) inside_[p].push_back(static_cast<int>(i));
  }

  // Created hidden and without a size; ShowCentred gives it one. window_ is still null while this
  // call runs, so Procedure leaves the creation messages to the system.
  window_ = CreateWindowExW(FrameExtendedStyle(frame), Wide(className).c_str(), L"",
                            FrameStyle(frame), CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
  controls_[0].Handle = window_;
  for (size_t i = 1; i < controls_.size(); ++i) {
    NativeControl& control = controls_[i];
    control.Handle = CreateNativeControl(*control.Model, window_, control.Id);
    SendMessageW(control.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(control.Font), FALSE);
  }
  StackControls();
}

FormWindow::~FormWindow() {
  if (tooltips_) DestroyWindow(tooltips_);
  if (window_) {
    // Detaches the object first, so the messages sent during destruction no longer reach it. The
    // brushes and image lists go only after the windows that paint with them.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  for (NativeControl& control : controls_)
    if (control.Background) DeleteObject(control.Background);
  for (auto& glyphs : glyphs_) ImageList_Destroy(glyphs.second);
}

// The order from the top: the controls the user sees and uses, in the form's order (which is also
// the Tab order), then the holders and lines, those inside others above them.
void FormWindow::StackControls() {
  std::vector<int> order;
  for (size_t i = 1; i < controls_.size(); ++i)
    if (!LiesBeneath(controls_[i].Model->Kind())) order.push_back(static_cast<int>(i));
  // Parents precede their contents in the form, so going backwards puts inner holders above outer
  // ones. With button 5 in panel 4 in panel 2, the order is 5, 4, 2.
  for (size_t i = controls_.size() - 1; i >= 1; --i)
    if (LiesBeneath(controls_[i].Model->Kind())) order.push_back(static_cast<int>(i));
  HWND above = HWND_TOP;
  for (int index : order) {
    // Places each window directly below the previous one.
    SetWindowPos(controls_[index].Handle, above, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    above = controls_[index].Handle;
  }
}

// A control that does not belong to this form makes at() throw std::out_of_range.
NativeControl& FormWindow::Of(const TControl& control) const {
  return const_cast<NativeControl&>(controls_[indexOf_.at(&control)]);
}

// An ID alone is not enough: the sender must also be the window created for that index. ID 1003
// means index 3; 1000, the window itself, and IDs outside the list give nullptr.
NativeControl* FormWindow::ById(int id, HWND from) {
  const int index = ControlIndex(id);
  if (index < 1 || index >= static_cast<int>(controls_.size())) return nullptr;
  return controls_[index].Handle == from ? &controls_[index] : nullptr;
}

void FormWindow::SetDefaultButton(const TControl& button) {
  defaultButton_ = &Of(button);
  // This only draws the heavier border; Enter finds the button through DM_GETDEFID, answered from
  // defaultButton_.
  SendMessageW(defaultButton_->Handle, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void FormWindow::SetCancelButton(const TControl& button) { cancelButton_ = &Of(button); }

void FormWindow::SetFont(const TControl& control, HFONT font) {
  NativeControl& native = Of(control);
  native.Font = font;
  SendMessageW(native.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void FormWindow::SetBackground(const TControl& control, COLORREF colour) {
  NativeControl& native = Of(control);
  // The record owns its brush, which is handed out again at each colour request, so the old one is
  // released only here or in the destructor.
  if (native.Background) DeleteObject(native.Background);
  native.Background = CreateSolidBrush(colour);
  native.BackgroundColour = colour;
}

void FormWindow::SetSunken(const TControl& control) {
  HWND handle = Of(control).Handle;
  SetWindowLongPtrW(handle, GWL_EXSTYLE, GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_STATICEDGE);
  // The system keeps using the old frame until SWP_FRAMECHANGED makes it work out the frame anew.
  SetWindowPos(handle, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void FormWindow::SetListIcons(const TControl& list, HIMAGELIST icons) {
  SetUpListView(Of(list).Handle, icons, dpi_);
}

void FormWindow::AddHints() {
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  for (NativeControl& control : controls_) {
    if (control.Model->Hint().empty() || control.Handle == window_) continue;
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every version of the common controls
    // The tool is named by its window handle, and the tooltip subclasses that window to see the
    // mouse itself, so no messages need relaying.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control.Handle);
    // The tooltip control keeps its own copy of the text.
    WideText hint = Wide(control.Model->Hint());
    tool.lpszText = hint.data();
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

HIMAGELIST FormWindow::Glyphs(const std::string& resourceName) {
  // A glyph strip holds square images as high as the strip: the picture, then its greyed twin.
  constexpr int kGlyphSize = 17;
  // Strips are loaded when first drawn and then shared by the buttons that name them. A missing
  // strip is remembered as nullptr and not looked for again.
  auto found = glyphs_.find(resourceName);
  if (found != glyphs_.end()) return found->second;
  return glyphs_[resourceName] =
             StripImageList(resourceName.c_str(), kGlyphSize, PictureScale(dpi_));
}

// Tests the control and then each holder outwards. Without a notebook the current page is kNoPage,
// so a control assigned to a page does not show.
bool FormWindow::Shows(int index) const {
  const int page = notebook_ ? notebook_->PageIndex() : ControlParent::kNoPage;
  for (int i = index; i >= 0; i = parentOf_[i]) {
    const TControl& control = *controls_[i].Model;
    if (!control.Visible()) return false;
    if (control.Parent().Page != ControlParent::kNoPage && control.Parent().Page != page)
      return false;
  }
  return true;
}

// Adds the offsets in layout pixels and scales once, so rounding errors do not add up. At 120 DPI,
// 5 inside 5 is 10 and becomes 13; scaled separately they would give 6 + 6 = 12. Width and height
// come from SelfSize, not from the scaled place.
RECT FormWindow::PlaceOf(int index) const {
  ControlPlace place = controls_[index].Model->Place();
  for (int p = parentOf_[index]; p >= 0; p = parentOf_[p]) {
    place.Left += controls_[p].Model->Place().Left;
    place.Top += controls_[p].Model->Place().Top;
  }
  const ControlPlace scaled = ScaledPlace(place, dpi_);
  const SIZE size = SelfSize(controls_[index], dpi_);
  return RECT{scaled.Left, scaled.Top, scaled.Left + size.cx, scaled.Top + size.cy};
}

void FormWindow::Refresh(int index) {
  if (index == 0) {
    RefreshWindow();
    return;
  }
  NativeControl& control = controls_[index];
  const RECT place = PlaceOf(index);
  if (!SameRect(place, control.ShownPlace)) {
    control.ShownPlace = place;
    SetWindowPos(control.Handle, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (control.Model->Enabled() != control.ShownEnabled) {
    control.ShownEnabled = control.Model->Enabled();
    EnableWindow(control.Handle, control.ShownEnabled);
  }
  // Setting an edit's text, for one, sends EN_CHANGE as if the user had typed. The flag makes
  // Command and Notify drop such echoes, which would otherwise go back to the model as user
  // actions.
  updating_ = true;
  RefreshContent(control);
  updating_ = false;
  // Visibility comes last, so a control appears with its place, state and content already right.
  const bool shows = Shows(index);
  if (shows != control.ShownVisible) {
    control.ShownVisible = shows;
    ShowWindow(control.Handle, shows ? SW_SHOWNA : SW_HIDE);
  }
}

void FormWindow::RefreshWindow() {
  NativeControl& window = controls_[0];
  if (window.ShownText != window.Model->Text()) {
    window.ShownText = window.Model->Text();
    SetWindowTextW(window_, Wide(window.ShownText).c_str());
  }
  if (window.Model->Visible() == window.ShownVisible) return;
  // Must precede ShowCentred: FocusEntryControl does nothing while this is false.
  window.ShownVisible = window.Model->Visible();
  if (!window.ShownVisible) {
    ShowWindow(window_, SW_HIDE);
    return;
  }
  ShowCentred();
}

void FormWindow::ShowCentred() {
  // Size and position are set the first time only, so a window hidden and shown again stays where
  // the user moved it.
  if (!shownOnce_) {
    shownOnce_ = true;
    const ControlPlace client = ScaledPlace(controls_[0].Model->Place(), dpi_);
    RECT frame{0, 0, client.Width, client.Height};
    // Grows the client area to the outer frame. Left and top may become negative, so the size is
    // taken as a difference.
    AdjustWindowRectEx(&frame, FrameStyle(frame_), FALSE, FrameExtendedStyle(frame_));
    RECT desk{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desk, 0);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    // The work area may start away from 0, as with a task bar on the left, so its origin is added.
    // From 100 to 1100, a width of 400 starts at 100 + 300 = 400.
    SetWindowPos(window_, nullptr, desk.left + (desk.right - desk.left - width) / 2,
                 desk.top + (desk.bottom - desk.top - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  if (frame_ == WindowFrame::Dialog) {
    SetForegroundWindow(window_);
    FocusEntryControl();
  }
}

void FormWindow::FocusEntryControl() {
  if (!controls_[0].ShownVisible || !EntryFocus) return;
  const TControl* target = EntryFocus();
  if (!target) return;
  HWND handle = Of(*target).Handle;
  SetFocus(handle);
  // A field reached this way has its whole text selected, so typing replaces it.
  if (target->Kind() == ControlKind::Edit) SendMessageW(handle, EM_SETSEL, 0, -1);
}

void FormWindow::RefreshChanged() {
  const int page = notebook_ ? notebook_->PageIndex() : ControlParent::kNoPage;
  const int count = static_cast<int>(controls_.size());
  std::vector<int> due;
  // After a page change every control is due: visibility depends on the page, and changes on
  // hidden pages were left waiting.
  if (page != refreshedPage_) {
    for (int i = 1; i < count; ++i) due.push_back(i);
  } else {
    for (int i = 1; i < count; ++i) {
      const int controlPage = controls_[i].Model->Parent().Page;
      if (!controls_[i].Model->Changed()) continue;
      // Skipped with its mark still set, so the change is picked up when its page is entered.
      if (controlPage != ControlParent::kNoPage && controlPage != page) continue;
      due.push_back(i);
      // What holds others moves and hides them with it.
      due.insert(due.end(), inside_[i].begin(), inside_[i].end());
    }
  }
  // The controls go before the window, so that it first appears filled in. An index may occur
  // twice when a holder and its content both changed; the second pass finds place, enabling and
  // visibility already up to date.
  for (int index : due) {
    Refresh(index);
    controls_[index].Model->ClearChanged();
  }
  if (controls_[0].Model->Changed()) {
    Refresh(0);
    controls_[0].Model->ClearChanged();
  }
  if (page != refreshedPage_) {
    refreshedPage_ = page;
    FocusEntryControl();
    // A new page is drawn at once: the run may start working right after entering it, and then
    // looks at the window's messages only now and then.
    if (controls_[0].ShownVisible)
      RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
}
