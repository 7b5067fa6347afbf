#pragma once
// Which front end a run gets, from ORVANTA_UI and the desktop the process was started on.
#include <string>

enum class FrontEnd { Headless, Window, Refused };

struct FrontEndChoice {
  FrontEnd frontEnd = FrontEnd::Refused;
  std::string refusal;  // why, for FrontEnd::Refused
};

// `ui` is ORVANTA_UI's value (empty when unset); `displayNamed` tells whether DISPLAY or
// WAYLAND_DISPLAY names a display; `windowBuilt` whether this build has a window front end.
// "headless" runs without a window; "gui" asks for the window and is refused without a display or
// a window front end; unset gives the window where there is a display and a front end to show it,
// else headless. Any other value is refused.
FrontEndChoice ChooseFrontEnd(const std::string& ui, bool displayNamed, bool windowBuilt);
