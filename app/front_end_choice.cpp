/*
 * Settles the front end by elimination: every test returns at once, so the later ones rely on what
 * the earlier ones ruled out.
 */
#include "app/front_end_choice.h"

FrontEndChoice ChooseFrontEnd(const std::string& ui, bool displayNamed, bool windowBuilt) {
  if (ui == "headless") return {FrontEnd::Headless, ""};
  if (ui.empty()) {
    return {displayNamed && windowBuilt ? FrontEnd::Window : FrontEnd::Headless, ""};
  }
  if (ui != "gui")
    return {FrontEnd::Refused, "ORVANTA_UI=" + ui + " is unknown; use headless or gui"};
  // Comes before the display test, so when both are lacking the refusal names the build.
  if (!windowBuilt) return {FrontEnd::Refused, "ORVANTA_UI=gui: this build has no window"};
  if (!displayNamed)
    return {FrontEnd::Refused, "ORVANTA_UI=gui needs a display, and neither DISPLAY nor "
                               "WAYLAND_DISPLAY is set"};
  return {FrontEnd::Window, ""};
}
