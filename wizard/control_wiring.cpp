/*
 * Builds the table that links each control to the form method its user action runs, and wraps such
 * actions for a front end. WireMainForm first gives every control its plain behaviour, then sets
 * the specific handlers, and finally drops the controls that do nothing. The lambdas hold pointers
 * or references into the form, so the form must outlive the wiring.
 */
#include "wizard/control_actions.h"
#include "wizard/control_wiring.h"

#include <algorithm>

namespace {

// What an edit or a check box does when no handler watches it: the model takes the text or the
// tick as it is.
ControlActions PlainActions(TControl& control) {
  ControlActions actions;
  if (control.Kind() == ControlKind::Edit)
    actions.Typed = [&control](const std::string& text) { control.SetText(text); };
  if (control.Kind() == ControlKind::CheckBox)
    actions.Toggled = [&control](bool on) { control.SetChecked(on); };
  return actions;
}

bool Acts(const ControlActions& a) {
  return a.Clicked || a.Typed || a.Toggled || a.ItemToggled || a.CloseRequested;
}

}  // namespace

// Controls are matched by address, not name. The result points into the vector, so it is valid
// only while Controls is not changed.
const ControlActions* FormWiring::Of(const TControl& control) const {
  for (const ControlWiring& wiring : Controls)
    if (wiring.Control == &control) return &wiring.Actions;
  return nullptr;
}

FormWiring WireMainForm(TMainForm& form) {
  FormWiring wiring;
  for (TControl* control : form.Controls())
    wiring.Controls.push_back({control, PlainActions(*control)});
  // The control must be listed in form.Controls(), because the lookup result is dereferenced
  // directly.
  auto on = [&wiring](const TControl& control) -> ControlActions& {
    return const_cast<ControlActions&>(*wiring.Of(control));
  };
  TMainForm* f = &form;
  on(form.Window).CloseRequested = [f] { f->Close(); };
  on(form.BannerPanel).Clicked = [f] { f->ShowAbout(); };
  on(form.BannerImage).Clicked = [f] { f->ShowAbout(); };
  on(form.BackButton).Clicked = [f] { f->Navigate(NavigationSender::Back); };
  on(form.NextButton).Clicked = [f] { f->Navigate(NavigationSender::Next); };
  on(form.CancelButton).Clicked = [f] { f->Cancel(); };
  // This replaces the plain action, so the handler itself has to take the text into the model.
  on(form.UserNameEdit).Typed = [f](const std::string& text) { f->UserNameTyped(text); };
  on(form.DestinationEdit).Typed = [f](const std::string& text) { f->DestinationTyped(text); };
  on(form.DestinationBrowseButton).Clicked = [f] { f->BrowseDestination(); };
  on(form.ComponentList).ItemToggled = [f](int item, bool on) { f->ComponentToggled(item, on); };
  on(form.ProgramsCheckBox).Toggled = [f](bool on) { f->ProgramsShortcutToggled(on); };
  on(form.ShortcutFolderBrowseButton).Clicked = [f] { f->BrowseShortcutFolder(); };
  // Pruning has to come last: buttons start without actions, and `on` could not find them once
  // they were erased.
  wiring.Controls.erase(std::remove_if(wiring.Controls.begin(), wiring.Controls.end(),
                                       [](const ControlWiring& c) { return !Acts(c.Actions); }),
                        wiring.Controls.end());
  wiring.DefaultButton = &form.NextButton;
  wiring.CancelButton = &form.CancelButton;
  return wiring;
}

// The handlers and `forward` are copied into the new lambdas, so the result does not depend on
// `actions` staying alive.
ControlActions Forwarded(const ControlActions& actions, const Forwarder& forward) {
  ControlActions out;
  if (actions.Clicked) out.Clicked = [forward, h = actions.Clicked] { forward(h); };
  if (actions.CloseRequested)
    out.CloseRequested = [forward, h = actions.CloseRequested] { forward(h); };
  if (actions.Typed)
    out.Typed = [forward, h = actions.Typed](const std::string& text) {
      // The call refers to the arguments by reference, so `forward` must run it before returning.
      forward([&] { h(text); });
    };
  if (actions.Toggled)
    out.Toggled = [forward, h = actions.Toggled](bool on) { forward([&] { h(on); }); };
  if (actions.ItemToggled)
    out.ItemToggled = [forward, h = actions.ItemToggled](int item, bool on) {
      forward([&] { h(item, on); });
    };
  return out;
}
