#include "wizard/keyboard_focus.h"

#include <algorithm>
#include <string>

namespace {

bool IsTabStop(const TControl& control) {
  switch (control.Kind()) {
    case ControlKind::Edit:
    case ControlKind::Memo:
    case ControlKind::CheckBox:
    case ControlKind::ListView:
    case ControlKind::Button:
      return true;
    default:
      return false;
  }
}

// A control the user fills in or ticks, as opposed to one that is read or pressed.
bool TakesInput(const TControl& control) {
  return control.Kind() == ControlKind::Edit || control.Kind() == ControlKind::CheckBox ||
         control.Kind() == ControlKind::ListView;
}

// Adds the controls inside `holder` ("" for the window) that are on the screen, in the layout's
// order: the form's order, each control followed at once by those inside it, so the pages'
// controls come where the page container sits, before the buttons below it. A control is on the
// screen when it is visible, its page (if it sits on one) is `page`, and its holder is on the
// screen.
void AddShowing(const std::vector<TControl*>& controls, const std::string& holder, int page,
                std::vector<TControl*>& showing) {
  for (TControl* control : controls) {
    if (control->Parent().Name != holder || !control->Visible()) continue;
    const int onPage = control->Parent().Page;
    if (onPage != ControlParent::kNoPage && onPage != page) continue;
    showing.push_back(control);
    AddShowing(controls, control->Name(), page, showing);
  }
}

}  // namespace

std::vector<TControl*> TabStops(TMainForm& form) {
  std::vector<TControl*> showing, stops;
  AddShowing(form.Controls(), "", form.WizardPages.PageIndex(), showing);
  for (TControl* control : showing)
    if (IsTabStop(*control) && control->Enabled()) stops.push_back(control);
  return stops;
}

TControl* PageEntryFocus(TMainForm& form) {
  const std::vector<TControl*> stops = TabStops(form);
  for (TControl* control : stops)
    if (TakesInput(*control)) return control;
  for (TControl* button : {&form.NextButton, &form.CancelButton})
    if (std::find(stops.begin(), stops.end(), button) != stops.end()) return button;
  return nullptr;
}
