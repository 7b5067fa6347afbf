/*
 * Creates the native child window for a model control, measures it and copies the model's contents
 * into it. KindOf picks the window class and styles, and CreateNativeControl makes the window
 * hidden and without size, so the caller has to place it, with SelfSize supplying the extent.
 * RefreshContent then dispatches on the control's kind. The Shown fields of NativeControl remember
 * the last text and clip sent, so these must change together with the window or later refreshes
 * will skip needed updates.
 */
#include "frontends/win32/native_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "frontends/win32/dpi_scaling.h"
#include "frontends/win32/list_view.h"
#include "system/win32/wide_text.h"

namespace {

constexpr int kCheckBoxHeight = 17;
// A line control is as high as the etched line it draws along the top of its box.
constexpr int kLineHeight = 2;
constexpr wchar_t kOriginalProcedure[] = L"OrvantaOriginalProcedure";
constexpr int kCheckMarkGap = 5;  // between the box and its caption
// The system's short clips in shell32's resources, where the system still carries them.
constexpr int kCopyFileClip = 161;
constexpr int kDeleteFileClip = 164;

struct WindowKind {
  const wchar_t* className;
  DWORD style;
  DWORD extendedStyle;
};

WindowKind KindOf(const TControl& control) {
  // Each tab stop also starts a group of its own, so the arrow keys do not move the focus from one
  // control to the next.
  constexpr DWORD tab = WS_TABSTOP | WS_GROUP;
  switch (control.Kind()) {
    case ControlKind::Window:
    case ControlKind::Panel:
    case ControlKind::PageContainer: return {L"STATIC", SS_NOTIFY, 0};
    case ControlKind::Picture: return {L"STATIC", SS_OWNERDRAW | SS_NOTIFY, 0};
    case ControlKind::Label:
      // A label without a width stays on one line, which matches SelfSize measuring it without
      // word breaks.
      return {L"STATIC",
              static_cast<DWORD>(control.Place().Width > 0 ? SS_LEFT : SS_LEFTNOWORDWRAP), 0};
    case ControlKind::Line: return {L"STATIC", SS_ETCHEDHORZ, 0};
    case ControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON | tab, 0};
    case ControlKind::SpeedButton: return {L"BUTTON", BS_OWNERDRAW, 0};
    case ControlKind::Edit: return {L"EDIT", ES_AUTOHSCROLL | tab, WS_EX_CLIENTEDGE};
    case ControlKind::Memo:
      return {L"EDIT",
              ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_HSCROLL |
                  WS_VSCROLL | tab,
              WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox: return {L"BUTTON", BS_AUTOCHECKBOX | tab, 0};
    case ControlKind::GroupBox: return {L"BUTTON", BS_GROUPBOX, 0};
    case ControlKind::Animation: return {ANIMATE_CLASSW, ACS_CENTER | ACS_TRANSPARENT, 0};
    case ControlKind::ProgressBar: return {PROGRESS_CLASSW, 0, 0};
    case ControlKind::ListView:
      return {WC_LISTVIEWW,
              LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | tab,
              WS_EX_CLIENTEDGE};
    case ControlKind::ListBox:
      return {L"LISTBOX", LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE};
  }
  return {L"STATIC", 0, 0};
}

// Memo texts come from files with any line ends; an edit control breaks lines only at CR LF.
std::string WithWindowsLineEnds(const std::string& text) {
  std::string lines;
  // Leaves room for one added character in every 32; a text with shorter lines just makes the
  // string grow.
  lines.reserve(text.size() + text.size() / 32);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      lines += c;
      continue;
    }
    lines += "\r\n";
    // A CR LF pair counts as one line end: "a\r\nb\nc" becomes three lines, while "\n\r" gives two
    // breaks.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return lines;
}

void ShowText(NativeControl& control, const std::string& text) {
  // Both the window and ShownText start out empty, so an empty first text needs no call.
  if (control.ShownText == text) return;
  control.ShownText = text;
  SetWindowTextW(control.Handle, Wide(text).c_str());
}

void RefreshAnimation(NativeControl& control, const TAnimate& animation) {
  const AnimationClip clip = animation.Active() ? animation.Clip() : AnimationClip::None;
  if (clip == control.ShownClip) return;
  // Noted before the clip is opened, so a clip that fails to open is not tried again at every
  // refresh, only after the clip has changed.
  control.ShownClip = clip;
  if (clip == AnimationClip::None) {
    SendMessageW(control.Handle, ACM_STOP, 0, 0);
    return;
  }
  // Where shell32 lacks the clip, opening fails and the control stays empty.
  const int resource = clip == AnimationClip::Copying ? kCopyFileClip : kDeleteFileClip;
  HMODULE shell = GetModuleHandleW(L"shell32.dll");
  // Plays from frame 0 to the last one (0xFFFF) and repeats (-1) until ACM_STOP.
  if (SendMessageW(control.Handle, ACM_OPENW, reinterpret_cast<WPARAM>(shell),
                   reinterpret_cast<LPARAM>(MAKEINTRESOURCEW(resource))))
    SendMessageW(control.Handle, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, 0xFFFF));
}

void RefreshListBox(NativeControl& control, const TListBox& list) {
  // The WorkList is kept out of sight; its lines are put in only while it shows.
  if (!list.Visible()) return;
  // The lines are rebuilt at each refresh while the list shows, without a comparison with what it
  // held.
  SendMessageW(control.Handle, LB_RESETCONTENT, 0, 0);
  // A list box scrolls sideways only as far as it is told: as wide as its widest line.
  HDC dc = GetDC(control.Handle);
  // A fresh DC carries the system font; measuring needs the list's own, or the extent would not
  // fit the lines drawn.
  HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control.Handle, WM_GETFONT, 0, 0)));
  LONG widest = 0;
  for (const std::string& line : list.Items()) {
    const WideText wide = Wide(line);
    SendMessageW(control.Handle, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    widest = std::max(widest, size.cx);
  }
  SelectObject(dc, previous);
  ReleaseDC(control.Handle, dc);
  SendMessageW(control.Handle, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 4), 0);
}

// A group box draws its frame and caption but leaves its inside to whatever lies beneath, and
// beneath it lies nothing that paints there: what a page hid would stay on screen. The inside is
// filled with the button face before the frame is drawn.
LRESULT CALLBACK OpaqueGroupBox(HWND box, UINT message, WPARAM w, LPARAM l) {
  // Read before WM_NCDESTROY removes the property, so that this last message still reaches the
  // original procedure.
  auto original = reinterpret_cast<WNDPROC>(GetPropW(box, kOriginalProcedure));
  if (message == WM_ERASEBKGND) {
    RECT inside;
    GetClientRect(box, &inside);
    FillRect(reinterpret_cast<HDC>(w), &inside, GetSysColorBrush(COLOR_BTNFACE));
    // Tells the system that the background is done; passing the message on could paint over the
    // fill.
    return TRUE;
  }
  if (message == WM_NCDESTROY) RemovePropW(box, kOriginalProcedure);
  return CallWindowProcW(original, box, message, w, l);
}

}  // namespace

std::string WindowText(HWND window) {
  // One more than the length for the terminator. The reported length may exceed the real one, so
  // the count that GetWindowTextW returns decides what is converted.
  std::vector<wchar_t> text(GetWindowTextLengthW(window) + 1);
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return Utf8(text.data(), length);
}

HWND CreateNativeControl(const TControl& control, HWND window, int id) {
  const WindowKind kind = KindOf(control);
  HWND handle = CreateWindowExW(kind.extendedStyle, kind.className, L"",
                                WS_CHILD | WS_CLIPSIBLINGS | kind.style, 0, 0, 0, 0, window,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
  if (control.Kind() == ControlKind::Memo) SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);
  if (control.Kind() == ControlKind::GroupBox) {
    // The property has to be in place before the procedure is swapped, since OpaqueGroupBox
    // forwards through it from its first message on.
    SetPropW(handle, kOriginalProcedure,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(handle, GWLP_WNDPROC)));
    SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OpaqueGroupBox));
  }
  return handle;
}

// A side of the model's size that is zero or less is open and gets measured; a given side is kept.
// A line returns early with its fixed, unscaled height. A check box with a width but no height
// takes the standard height and needs no text measurement.
SIZE SelfSize(const NativeControl& control, int dpi) {
  const ControlPlace& place = control.Model->Place();
  SIZE size{ScaledPixels(place.Width, dpi), ScaledPixels(place.Height, dpi)};
  if (control.Model->Kind() == ControlKind::Line) return {size.cx, kLineHeight};
  const bool checkBox = control.Model->Kind() == ControlKind::CheckBox;
  if (size.cx > 0 && size.cy > 0) return size;
  if (checkBox && size.cy <= 0) size.cy = ScaledPixels(kCheckBoxHeight, dpi);
  if (size.cx > 0 && size.cy > 0) return size;
  HDC dc = GetDC(control.Handle);
  HGDIOBJ old = SelectObject(dc, control.Font);
  RECT text{0, 0, size.cx, 0};
  const std::string& caption = control.Model->Text();
  // With a given width the text wraps and its height grows; otherwise it is measured unwrapped. An
  // empty caption is measured as a space, so the control still gets the height of a line.
  DrawTextW(dc, caption.empty() ? L" " : Wide(caption).c_str(), -1, &text,
            DT_CALCRECT | (size.cx > 0 ? DT_WORDBREAK : 0));
  SelectObject(dc, old);
  ReleaseDC(control.Handle, dc);
  if (size.cx <= 0) {
    size.cx = text.right;
    // The text's width does not include the tick box, so the box and the gap are added: a caption
    // 60 pixels wide with a 15 pixel box and a 5 pixel gap needs 80.
    if (checkBox) size.cx += GetSystemMetrics(SM_CXMENUCHECK) + ScaledPixels(kCheckMarkGap, dpi);
  }
  if (size.cy <= 0) size.cy = text.bottom;
  return size;
}

void RefreshContent(NativeControl& control) {
  TControl& model = *control.Model;
  switch (model.Kind()) {
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::GroupBox: ShowText(control, model.Text()); return;
    case ControlKind::CheckBox:
      ShowText(control, model.Text());
      SendMessageW(control.Handle, BM_SETCHECK, model.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
      return;
    case ControlKind::Edit:
      // Only a text that differs from what the user sees replaces it, so typing keeps its caret.
      if (WindowText(control.Handle) != model.Text())
        SetWindowTextW(control.Handle, Wide(model.Text()).c_str());
      return;
    case ControlKind::Memo:
      // Compares the model's text as it was before its line ends are converted; the window's own
      // text would differ wherever a lone LF became CR LF.
      if (control.ShownText == model.Text()) return;
      control.ShownText = model.Text();
      SetWindowTextW(control.Handle, Wide(WithWindowsLineEnds(model.Text())).c_str());
      return;
    case ControlKind::Picture:
    // These are owner-drawn, so a refresh only asks for a repaint, without erasing first.
    case ControlKind::SpeedButton: InvalidateRect(control.Handle, nullptr, FALSE); return;
    case ControlKind::ProgressBar: {
      const auto& bar = static_cast<const TProgressBar&>(model);
      // The range goes first because the bar clips a position to its current range: moving from
      // 0..100 to 0..500, position 300 would stop at 100.
      SendMessageW(control.Handle, PBM_SETRANGE32, bar.Min(), bar.Max());
      SendMessageW(control.Handle, PBM_SETPOS, bar.Position(), 0);
      return;
    }
    case ControlKind::Animation:
      RefreshAnimation(control, static_cast<const TAnimate&>(model));
      return;
    case ControlKind::ListView:
      RefreshListView(control.Handle, static_cast<const TListView&>(model));
      return;
    case ControlKind::ListBox: RefreshListBox(control, static_cast<const TListBox&>(model)); return;
    case ControlKind::Window:
    case ControlKind::Panel:
    case ControlKind::Line:
    case ControlKind::PageContainer: return;
  }
}
