#pragma once
// One control of the window model as one native child window of its form's window: the window
// class and styles for each kind of control, and bringing a window's contents (text, tick, items,
// bar, clip) up to the model. Where a control sits and whether it shows is the form's part.
#include <windows.h>

#include <string>

#include "wizard/control.h"
#include "wizard/control_actions.h"
#include "wizard/list_controls.h"

struct NativeControl {
  TControl* Model = nullptr;
  HWND Handle = nullptr;
  int Id = 0;
  ControlActions Actions;
  HFONT Font = nullptr;
  HBRUSH Background = nullptr;  // nullptr: the system's button face
  COLORREF BackgroundColour = 0;
  // What the window shows now, so that a refresh changes only what differs.
  RECT ShownPlace{};
  bool ShownVisible = false;
  bool ShownEnabled = true;
  std::string ShownText;
  AnimationClip ShownClip = AnimationClip::None;
};

// The text of a window, as the user typed it into an edit.
std::string WindowText(HWND window);
// Creates the (hidden) native window of `control` inside `window`, with control ID `id`.
HWND CreateNativeControl(const TControl& control, HWND window, int id);
// The size in device pixels of the control's window: the model's size scaled to `dpi`, where the
// model leaves it open (a label or check box sizing itself to its text) the text's size, and for a
// line the height of the etched line drawn along the top of its box.
SIZE SelfSize(const NativeControl& control, int dpi);
// Brings the window's contents up to the model. The window reports nothing the user did while
// this runs: the caller keeps its notifications out.
void RefreshContent(NativeControl& control);
