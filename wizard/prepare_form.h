#pragma once
// The splash window shown while the wizard is prepared: a fixed tool window with the
// application's icon and two lines of text. A front end draws it centred, without border icons.
#include "wizard/control.h"
#include "wizard/resource_names.h"

class TPrepareForm {
 public:
  static constexpr char kPreparingText[] = "Preparing setup wizard.";
  static constexpr char kWaitText[] = "Please wait...";

  // Shows the application's icon.
  void LoadPictures();
  // While another setup holds the machine, the two lines say so; then they say again what the
  // window is for.
  void ShowWaiting(bool waiting);

  TControl Window =
      TControl("PrepareForm", ControlKind::Window, OnWindow(), {0, 0, 161, 44}, "Orvanta");
  TControl Icon = TControl("Image1", ControlKind::Picture, OnWindow(), {6, 6, 32, 32});
  TControl PreparingLabel =
      TControl("Label1", ControlKind::Label, OnWindow(), {44, 6, 0, 0}, kPreparingText);
  TControl WaitLabel =
      TControl("Label2", ControlKind::Label, OnWindow(), {44, 22, 0, 0}, kWaitText);
};
