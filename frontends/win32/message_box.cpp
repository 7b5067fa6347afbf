/*
 * Turns a message request into MessageBoxW flags and the button pressed back into a MessageAnswer.
 */
#include "frontends/win32/message_box.h"

#include "system/win32/wide_text.h"

namespace {

UINT IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return MB_ICONWARNING;
    case MessageKind::Error: return MB_ICONERROR;
    case MessageKind::Information: return MB_ICONINFORMATION;
    case MessageKind::Confirmation: return MB_ICONQUESTION;
  }
  return 0;
}

}  // namespace

MessageAnswer ShowNativeMessageBox(HWND owner, const MessageRequest& request) {
  const bool question = request.buttons == MessageButtons::YesNo;
  // Without an owner there is no window for the box to disable, so MB_TASKMODAL disables the
  // thread's top-level windows instead.
  const UINT style =
      IconOf(request.kind) | (question ? MB_YESNO : MB_OK) | (owner ? 0 : MB_TASKMODAL);
  switch (MessageBoxW(owner, Wide(request.text).c_str(), Wide(request.title).c_str(), style)) {
    case IDYES: return MessageAnswer::Yes;
    case IDNO: return MessageAnswer::No;
    case IDOK: return MessageAnswer::Ok;
    default: return DefaultAnswer(request.buttons);  // the box could not be shown
  }
}
