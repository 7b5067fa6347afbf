#pragma once
// What a user can do to one control, as a front end reports it, and how a front end runs those
// actions. Free of the window model's headers, so toolkit headers may come before it.
#include <functional>
#include <string>
#include <utility>

// What a user can do to a control. An action that is not set means the control does not react.
struct ControlActions {
  std::function<void()> Clicked;
  std::function<void(const std::string& text)> Typed;  // the field's whole new text
  std::function<void(bool on)> Toggled;
  std::function<void(int item, bool on)> ItemToggled;  // a list item's check box
  std::function<void()> CloseRequested;                // the window's close box
};

// Runs one of the model's actions the way a front end needs: `forward` gets the call to make and
// makes it (catching a failure, repainting after it).
using Forwarder = std::function<void(const std::function<void()>& call)>;
// The same actions, each made through `forward`; unset actions stay unset.
ControlActions Forwarded(const ControlActions& actions, const Forwarder& forward);

// Runs an action when it is set: user input before the application attached its handler is lost,
// as a click on a window that is not ready is.
template <typename Action, typename... Args>
void Run(const Action& action, Args&&... args) {
  if (action) action(std::forward<Args>(args)...);
}
