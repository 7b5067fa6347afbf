#include "frontends/fltk/toolkit_display.h"

#include <FL/x.H>

#include "frontends/fltk/toolkit_style.h"

bool OpenToolkit() {
  // FLTK's own opening ends the process when there is no display; asking first keeps the choice
  // with the caller.
  if (!fl_display) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    fl_open_display(display);
  }
  SetUpToolkitStyle();
  return true;
}
