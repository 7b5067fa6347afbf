/*
 * Implements the control model's two ways of changing a value. The chained design-time calls write
 * the fields directly, while the setters go through one helper that raises the changed mark only
 * for a real difference.
 */
#include "wizard/control.h"

#include <utility>

namespace {

// Raises `changed` but never lowers it, so an earlier unpainted change survives a later call with
// an equal value.
template <typename T>
void Assign(T& field, const T& value, bool& changed) {
  if (field == value) return;
  field = value;
  changed = true;
}

}  // namespace

TControl::TControl(std::string name, ControlKind kind, ControlParent parent, ControlPlace place,
                   std::string text)
    : name_(std::move(name)),
      kind_(kind),
      parent_(std::move(parent)),
      place_(place),
      text_(std::move(text)) {}

// No mark is needed in these chained calls during layout, since a new control already starts as
// changed.
TControl& TControl::Hidden() {
  visible_ = false;
  return *this;
}

TControl& TControl::Disabled() {
  enabled_ = false;
  return *this;
}

TControl& TControl::Ticked() {
  checked_ = true;
  return *this;
}

TControl& TControl::WithHint(std::string hint) {
  hint_ = std::move(hint);
  return *this;
}

TControl& TControl::WithPicture(std::string resourceName) {
  picture_ = std::move(resourceName);
  return *this;
}

void TControl::SetText(const std::string& text) { Assign(text_, text, changed_); }
void TControl::SetVisible(bool visible) { Assign(visible_, visible, changed_); }
void TControl::SetEnabled(bool enabled) { Assign(enabled_, enabled, changed_); }
void TControl::SetChecked(bool checked) { Assign(checked_, checked, changed_); }
void TControl::SetPicture(const std::string& resourceName) {
  Assign(picture_, resourceName, changed_);
}

// Either coordinate alone is enough to mark the control; its size is kept.
void TControl::MoveTo(int left, int top) {
  Assign(place_.Left, left, changed_);
  Assign(place_.Top, top, changed_);
}
