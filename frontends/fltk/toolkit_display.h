#pragma once
// The connection to the X display. Kept apart because the X headers define names such as Button2
// and Button3 as macros, which the window model uses for its controls.

// Connects to the X display named by DISPLAY and sets up the dialog look; false when there is no
// display to connect to. Must succeed before an FltkApplication is made.
bool OpenToolkit();
