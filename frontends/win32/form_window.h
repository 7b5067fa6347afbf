#pragma once
// A window of the model as a native top-level window with one native child window per control.
// Every control is a direct child of the top-level window, at its place in the window's client
// area (its place added to those of the panels round it, scaled to the screen's DPI), with the
// control ID of control_ids.h, so the dialog manager's keyboard rules and GetDlgItem reach every
// one. A control shows while it, every panel round it and its page show. Refreshing touches only
// the controls whose Changed() is set, and only what differs from what the window shows.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frontends/win32/callback_failures.h"
#include "frontends/win32/dialog_fonts.h"
#include "frontends/win32/native_controls.h"
#include "wizard/control.h"
#include "wizard/list_controls.h"

enum class WindowFrame {
  Dialog,      // a caption with the system menu box only, a fixed border
  ToolWindow,  // a small caption without border icons
};

class FormWindow {
 public:
  // `controls` are the form's controls, its Window control first, parents before the controls
  // inside them. Failures inside the window procedure go to `failures`.
  FormWindow(const char* className, WindowFrame frame, const std::vector<TControl*>& controls,
             const DialogFonts& fonts, int dpi, CallbackFailures& failures);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND Handle() const { return window_; }
  // What the user can do to `control`, reported from the window's messages.
  ControlActions& ActionsOf(const TControl& control) { return Of(control).Actions; }
  // Runs when the system menu's About command is chosen.
  std::function<void()> AboutChosen;
  // The control that has the focus as a page is entered or the window shows; unset, or nullptr,
  // leaves the focus alone.
  std::function<const TControl*()> EntryFocus;

  // The look the layout gives some controls, set before the window is first refreshed.
  void SetDefaultButton(const TControl& button);
  void SetCancelButton(const TControl& button);
  void SetFont(const TControl& control, HFONT font);
  void SetBackground(const TControl& control, COLORREF colour);
  void SetSunken(const TControl& control);
  void SetListIcons(const TControl& list, HIMAGELIST icons);
  void AddHints();

  // Brings every changed control's window up to the model and clears its mark. Controls of a page
  // that is not showing wait until their page shows.
  void RefreshChanged();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  void Command(int id, int code, HWND from);
  LRESULT Notify(const NMHDR& header);
  void Draw(const DRAWITEMSTRUCT& item);

  NativeControl& Of(const TControl& control) const;
  NativeControl* ById(int id, HWND from);
  bool Shows(int index) const;
  RECT PlaceOf(int index) const;
  void Refresh(int index);
  void RefreshWindow();
  void ShowCentred();
  void FocusEntryControl();
  void Click(NativeControl& control);
  void StackControls();
  HIMAGELIST Glyphs(const std::string& resourceName);

  CallbackFailures& failures_;
  WindowFrame frame_;
  int dpi_;
  HWND window_ = nullptr;
  HWND tooltips_ = nullptr;
  HWND savedFocus_ = nullptr;
  std::vector<NativeControl> controls_;  // index 0: the window itself
  std::vector<int> parentOf_;            // index of the panel round each control, -1 for none
  std::vector<std::vector<int>> inside_;  // every control inside each one, however deep
  const TNotebook* notebook_ = nullptr;
  int refreshedPage_ = -2;
  bool shownOnce_ = false;
  bool updating_ = false;  // our own changes are not the user's
  NativeControl* defaultButton_ = nullptr;
  NativeControl* cancelButton_ = nullptr;
  std::map<const TControl*, int> indexOf_;
  std::map<std::string, HIMAGELIST> glyphs_;
};
