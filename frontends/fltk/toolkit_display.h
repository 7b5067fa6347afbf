#pragma once
// The connection to the X display. Kept apart because the X headers define common names such as
// Button2, None and Status as macros, which would change the meaning of code that includes them.

// Connects to the X display named by DISPLAY and sets up the dialog look; false when there is no
// display to connect to. Must succeed before an FltkApplication is made.
bool OpenToolkit();
