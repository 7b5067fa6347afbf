/*
 * Looks the name up in the executable's module before registering, so a repeated call changes
 * nothing and the first call's procedure stays in force.
 */
#include "frontends/win32/window_classes.h"

#include "frontends/win32/art_resources.h"
#include "system/win32/wide_text.h"

void RegisterFormClass(const char* name, WNDPROC procedure) {
  const WideText wideName = Wide(name);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(GetModuleHandleW(nullptr), wideName.c_str(), &existing)) return;
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = procedure;
  form.hInstance = GetModuleHandleW(nullptr);
  form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // A system colour is passed as its index plus one, so that index 0 differs from a null brush.
  form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form.hIcon = ApplicationIcon(GetSystemMetrics(SM_CXICON));
  form.hIconSm = ApplicationIcon(GetSystemMetrics(SM_CXSMICON));
  // Points into wideName, which must outlive the registration call.
  form.lpszClassName = wideName.c_str();
  RegisterClassExW(&form);
}
