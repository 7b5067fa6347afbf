/*
 * Keeps the process's one application pointer, which SetApp replaces and App follows, and fills in
 * standard message boxes.
 */
#include "system/application.h"

namespace {

NullApplication& Fallback() {
  static NullApplication fallback;
  return fallback;
}

Application* current = nullptr;

}  // namespace

MessageAnswer DefaultAnswer(MessageButtons buttons) {
  return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

MessageRequest StandardMessage(MessageKind kind, const std::string& text, MessageButtons buttons) {
  static const char* const kTitles[] = {"Warning", "Error", "Information", "Confirm"};
  MessageRequest request;
  request.kind = kind;
  // The titles stand in the order of MessageKind's values, so a change to that enum must be made
  // here too.
  request.title = kTitles[static_cast<int>(kind)];
  request.text = text;
  request.buttons = buttons;
  return request;
}

Application& App() { return current ? *current : Fallback(); }

void SetApp(Application* application) { current = application; }
