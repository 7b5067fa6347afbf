#pragma once
// The wizard window's system menu and frame: what a front end with a system menu applies when the
// window is created, and the two rules for the window messages that concern them.
#include <cstdint>

// The entry that opens the About box, inserted before Close together with a separator.
constexpr const char kAboutMenuText[] = "&About Orvanta...";
constexpr uint32_t kAboutCommand = 123;
constexpr uint32_t kAboutSeparatorCommand = 122;

// The system commands the menu loses (size, restore, maximise) and the one it inserts before.
constexpr uint32_t kRemovedSystemCommands[] = {61440, 61728, 61488};
constexpr uint32_t kCloseSystemCommand = 61536;

// Only the About command itself opens the About box: the value is compared whole, so a command
// that differs in its low four bits is left to the default handling.
bool SystemCommandOpensAbout(uint32_t commandValue);

// The window cannot be resized: the default hit-test results for its edges and corners (10 to
// 17) become "nowhere" (0); every other result, the plain border (18) included, passes unchanged.
int FrameHitTest(int defaultResult);
