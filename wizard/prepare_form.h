#pragma once
// The splash window shown while the wizard is prepared: a fixed tool window with the
// application's icon and two lines of text. A front end draws it centred, without border icons.
#include "wizard/control.h"
#include "wizard/resource_names.h"

class TPrepareForm {
 public:
  // Shows the application's icon in Image1.
  void FormCreate();

  TControl Window =
      TControl("PrepareForm", ControlKind::Window, OnWindow(), {0, 0, 161, 44}, "Orvanta");
  TControl Image1 = TControl("Image1", ControlKind::Picture, OnWindow(), {6, 6, 32, 32});
  TControl Label1 =
      TControl("Label1", ControlKind::Label, OnWindow(), {44, 6, 0, 0}, "Preparing setup wizard.");
  TControl Label2 =
      TControl("Label2", ControlKind::Label, OnWindow(), {44, 22, 0, 0}, "Please wait...");
};
