/*
 * Records each message box, then answers from the front of the scripted queue.
 */
#include "tests/support/fake_application.h"

MessageAnswer FakeApplication::ShowMessage(const MessageRequest& request) {
  messages.push_back(request);
  if (answers.empty()) return DefaultAnswer(request.buttons);
  MessageAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}
