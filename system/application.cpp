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

Application& App() { return current ? *current : Fallback(); }

void SetApp(Application* application) { current = application; }
