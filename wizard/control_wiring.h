#pragma once
// What each control of the wizard does when the user acts on it, written once for every front
// end. A front end reports a click, typing, a tick or a close request through the control's
// actions here, then repaints what changed; it keeps no list of handlers of its own.
#include <vector>

#include "wizard/control_actions.h"
#include "wizard/main_form.h"

struct ControlWiring {
  TControl* Control;
  ControlActions Actions;
};

struct FormWiring {
  // Every control the user can act on, in the form's order.
  std::vector<ControlWiring> Controls;
  TControl* DefaultButton = nullptr;  // Enter presses it
  TControl* CancelButton = nullptr;   // Esc presses it
  // The actions of `control`, or nullptr for a control the user cannot act on.
  const ControlActions* Of(const TControl& control) const;
};

// The wizard window's wiring. Every edit takes its text and every check box its tick as the user
// leaves them, unless a handler watches it and re-runs its check at once.
FormWiring WireMainForm(TMainForm& form);
