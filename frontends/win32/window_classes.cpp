#include "frontends/win32/window_classes.h"

#include "frontends/win32/art_resources.h"

void RegisterFormClass(const char* name, WNDPROC procedure) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExA(GetModuleHandleA(nullptr), name, &existing)) return;
  WNDCLASSEXA form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = procedure;
  form.hInstance = GetModuleHandleA(nullptr);
  form.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form.hIcon = ApplicationIcon(GetSystemMetrics(SM_CXICON));
  form.hIconSm = ApplicationIcon(GetSystemMetrics(SM_CXSMICON));
  form.lpszClassName = name;
  RegisterClassExA(&form);
}
