#include "wizard/keyboard_focus.h"

#include <map>
#include <string>

namespace {

bool IsTabStop(const TControl& control) {
  switch (control.Kind()) {
    case ControlKind::Edit:
    case ControlKind::Memo:
    case ControlKind::CheckBox:
    case ControlKind::ListView:
    case ControlKind::Button: return true;
    default: return false;
  }
}

// A control the user fills in or ticks, as opposed to one that is read or pressed.
bool TakesInput(const TControl& control) {
  return control.Kind() == ControlKind::Edit || control.Kind() == ControlKind::CheckBox ||
         control.Kind() == ControlKind::ListView;
}

bool Usable(TMainForm& form, const TControl& control) {
  return control.Enabled() && ShowsNow(form, control);
}

// The controls held by `holder` ("" for the window) in the form's order, each followed at once by
// the controls inside it: the pages' controls come where the page container sits, before the
// buttons below it.
void AddInLayoutOrder(const std::vector<TControl*>& controls, const std::string& holder,
                      std::vector<TControl*>& order) {
  for (TControl* control : controls) {
    if (control->Parent().Name != holder) continue;
    order.push_back(control);
    AddInLayoutOrder(controls, control->Name(), order);
  }
}

}  // namespace

bool ShowsNow(TMainForm& form, const TControl& control) {
  std::map<std::string, const TControl*> byName;
  for (const TControl* c : form.Controls()) byName[c->Name()] = c;
  const int page = form.Notebook1.PageIndex();
  for (const TControl* c = &control; c;) {
    if (!c->Visible()) return false;
    if (c->Parent().Page != ControlParent::kNoPage && c->Parent().Page != page) return false;
    const auto holder = byName.find(c->Parent().Name);
    c = holder == byName.end() ? nullptr : holder->second;
  }
  return true;
}

std::vector<TControl*> TabStops(TMainForm& form) {
  std::vector<TControl*> layout, stops;
  AddInLayoutOrder(form.Controls(), "", layout);
  for (TControl* control : layout)
    if (IsTabStop(*control) && Usable(form, *control)) stops.push_back(control);
  return stops;
}

TControl* PageEntryFocus(TMainForm& form) {
  for (TControl* control : TabStops(form))
    if (TakesInput(*control)) return control;
  for (TControl* button : {&form.Button3, &form.Button2})
    if (Usable(form, *button)) return button;
  return nullptr;
}
