/*
 * Adapts a window's own copy of the system menu; a window without one is left alone.
 */
#include "frontends/win32/system_menu_setup.h"

#include "system/win32/wide_text.h"
#include "wizard/system_menu.h"

void SetUpSystemMenu(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  if (!menu) return;
  for (uint32_t command : kRemovedSystemCommands) DeleteMenu(menu, command, MF_BYCOMMAND);
  // Both inserts go directly before Close, so this order gives About, separator, Close.
  InsertMenuW(menu, kCloseSystemCommand, MF_BYCOMMAND | MF_STRING, kAboutCommand,
              Wide(kAboutMenuText).c_str());
  InsertMenuW(menu, kCloseSystemCommand, MF_BYCOMMAND | MF_SEPARATOR, kAboutSeparatorCommand,
              nullptr);
}
