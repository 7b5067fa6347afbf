#pragma once
// The wizard's system menu as wizard/system_menu.h lays it out.
#include <windows.h>

// Removes the sizing commands from `window`'s system menu and inserts the About entry and a
// separator before Close.
void SetUpSystemMenu(HWND window);
