#pragma once
// The window classes of the two top-level windows. A program that drives the wizard from outside
// (the window test under Wine) finds the windows by these names.
#include <windows.h>

constexpr char kWizardClassName[] = "OrvantaWizard";
constexpr char kSplashClassName[] = "OrvantaSplash";

// Registers the class `name` once per process, with `procedure` as its window procedure, the
// button face as background and the application's icon.
void RegisterFormClass(const char* name, WNDPROC procedure);
