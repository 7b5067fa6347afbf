#pragma once
// The standard message box: the request's title, an icon for its kind, the text as it is (no
// accelerator marks, no symbols; a CR starts a new line), and OK or Yes and No. It is modal: the
// other windows take no input until it is answered. The default button (OK, Yes) has the focus,
// so Enter answers it; Esc and the close box answer OK, or No for a question.
#include "system/application.h"

MessageAnswer ShowMessageBox(const MessageRequest& request);
