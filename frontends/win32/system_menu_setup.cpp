#include "frontends/win32/system_menu_setup.h"

#include "wizard/system_menu.h"

void SetUpSystemMenu(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  if (!menu) return;
  for (uint32_t command : kRemovedSystemCommands) DeleteMenu(menu, command, MF_BYCOMMAND);
  InsertMenuA(menu, kCloseSystemCommand, MF_BYCOMMAND | MF_STRING, kAboutCommand, kAboutMenuText);
  InsertMenuA(menu, kCloseSystemCommand, MF_BYCOMMAND | MF_SEPARATOR, kAboutSeparatorCommand,
              nullptr);
}
