#pragma once
// The standard message box of the system for a message request.
#include <windows.h>

#include "system/application.h"

// Shows `request` in a MessageBoxW owned by `owner` (nullptr for none) and waits for the answer.
MessageAnswer ShowNativeMessageBox(HWND owner, const MessageRequest& request);
