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

const ControlActions* FormWiring::Of(const TControl& control) const {
  for (const ControlWiring& wiring : Controls)
    if (wiring.Control == &control) return &wiring.Actions;
  return nullptr;
}

FormWiring WireMainForm(TMainForm& form) {
  FormWiring wiring;
  for (TControl* control : form.Controls())
    wiring.Controls.push_back({control, PlainActions(*control)});
  auto on = [&wiring](const TControl& control) -> ControlActions& {
    return const_cast<ControlActions&>(*wiring.Of(control));
  };
  TMainForm* f = &form;
  on(form.Window).CloseRequested = [f] { f->Close(); };
  on(form.Panel1).Clicked = [f] { f->Image1Click(); };
  on(form.Image1).Clicked = [f] { f->Image1Click(); };
  on(form.Button4).Clicked = [f] { f->Button3Click(NavigationSender::Back); };
  on(form.Button3).Clicked = [f] { f->Button3Click(NavigationSender::Next); };
  on(form.Button2).Clicked = [f] { f->Button2Click(); };
  on(form.Edit1).Typed = [f](const std::string& text) { f->Edit1Typed(text); };
  on(form.Edit4).Typed = [f](const std::string& text) { f->Edit4Typed(text); };
  on(form.SpeedButton1).Clicked = [f] { f->SpeedButton1Click(); };
  on(form.ListView1).ItemToggled = [f](int item, bool on) { f->ListView1ItemToggled(item, on); };
  on(form.CheckBox7).Toggled = [f](bool on) { f->CheckBox7Toggled(on); };
  on(form.SpeedButton2).Clicked = [f] { f->SpeedButton2Click(); };
  wiring.Controls.erase(std::remove_if(wiring.Controls.begin(), wiring.Controls.end(),
                                       [](const ControlWiring& c) { return !Acts(c.Actions); }),
                        wiring.Controls.end());
  wiring.DefaultButton = &form.Button3;
  wiring.CancelButton = &form.Button2;
  return wiring;
}

ControlActions Forwarded(const ControlActions& actions, const Forwarder& forward) {
  ControlActions out;
  if (actions.Clicked) out.Clicked = [forward, h = actions.Clicked] { forward(h); };
  if (actions.CloseRequested)
    out.CloseRequested = [forward, h = actions.CloseRequested] { forward(h); };
  if (actions.Typed)
    out.Typed = [forward, h = actions.Typed](const std::string& text) {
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
