/*
 * Drives the wizard without a screen: a queue of responses plays the user, and changes, messages
 * and the exit go to record_. RunMessageLoop calls HandleMessage until the form is closed; each
 * call performs the front response or, when that one has to wait or the queue is empty, moves the
 * wizard on by itself. ProcessMessages performs as many ready responses as it can but does not
 * step the wizard. Clicks and typing go through the actions in wiring_, and ShowMessage takes its
 * answers from the same queue.
 */
#include "frontends/headless/headless_application.h"

#include "base/text.h"

namespace {

TControl* FindControl(TMainForm& form, const std::string& name) {
  for (TControl* control : form.Controls())
    if (EqualsIgnoreCase(control->Name(), name)) return control;
  return nullptr;
}

}  // namespace

HeadlessApplication::HeadlessApplication(TMainForm& form,
                                         const std::vector<OperationFailure>& failures,
                                         const std::vector<Response>& responses,
                                         TranscriptWriter transcript)
    : form_(form),
      wiring_(WireMainForm(form)),
      pending_(responses.begin(), responses.end()),
      record_(form, failures, std::move(transcript)) {}

// Uses an answer only when it is at the very front of the queue; behind another response it stays
// there and the box takes its default. Changes are reported first, so the transcript shows the
// window as it stood when the box came.
MessageAnswer HeadlessApplication::ShowMessage(const MessageRequest& request) {
  ReportChanges();
  MessageAnswer answer = DefaultAnswer(request.buttons);
  if (!pending_.empty() && pending_.front().kind == ResponseKind::Answer) {
    const std::string word = pending_.front().target;
    pending_.pop_front();
    // A word other than "no" and "yes" counts as Ok. In the check below, "no" at an OK box
    // compares false with true and becomes the default; at a Yes and No box both sides are false
    // and it stands.
    answer = word == "no" ? MessageAnswer::No : word == "yes" ? MessageAnswer::Yes : MessageAnswer::Ok;
    // A box without that button takes its default, as clicking elsewhere would not close it.
    if ((answer == MessageAnswer::Ok) != (request.buttons == MessageButtons::Ok))
      answer = DefaultAnswer(request.buttons);
  }
  record_.ReportMessage(request, answer);
  return answer;
}

bool HeadlessApplication::Holds(const Response& wait) const {
  if (wait.kind == ResponseKind::WaitPage) return form_.WizardPages.PageIndex() == wait.number;
  return form_.StatusLabel.Text() == wait.target;
}

// An answer waits here regardless, since ShowMessage is what takes it. A page or status wait
// blocks until it holds, and performing it then does nothing: a wait for page 3 met on page 1
// makes HandleMessage step the wizard until page 3 shows.
bool HeadlessApplication::Waits(const Response& next) const {
  if (next.kind == ResponseKind::Answer) return true;
  const bool isWait = next.kind == ResponseKind::WaitPage || next.kind == ResponseKind::WaitStatus;
  return isWait && !Holds(next);
}

void HeadlessApplication::ProcessMessages() {
  ReportChanges();
  // Nobody can click a window that is not on screen yet: the actions wait until it shows.
  if (!form_.Window.Visible()) return;
  while (!pending_.empty() && failure_.empty() && !Waits(pending_.front())) {
    // Copied and taken off the queue before it is performed, so a message box raised meanwhile
    // finds its answer at the front.
    const Response next = pending_.front();
    pending_.pop_front();
    Perform(next);
    ReportChanges();
  }
}

void HeadlessApplication::HandleMessage() {
  ReportChanges();
  if (!pending_.empty() && !Waits(pending_.front())) {
    const Response next = pending_.front();
    pending_.pop_front();
    Perform(next);
  } else {
    StepByItself();
  }
  ReportChanges();
}

// Passes over other leftover responses and reports just the first answer that no box took; an
// empty string means there is none.
std::string HeadlessApplication::UnusedAnswer() const {
  for (const Response& response : pending_)
    if (response.kind == ResponseKind::Answer)
      return "responses line " + std::to_string(response.line) +
             ": no message box came for 'answer " + response.target + "'";
  return "";
}

void HeadlessApplication::StepByItself() {
  if (form_.SetupFinished) {
    form_.Navigate(NavigationSender::Next);
    return;
  }
  const int page = form_.WizardPages.PageIndex();
  if (page == kProgressPage) {
    Fail("the wizard waits on the progress page for a run that is not there");
    return;
  }
  form_.Navigate(NavigationSender::Next);
  // The loop would repeat a step that leaves the page unchanged without end, so it counts as a
  // failure unless a stop was requested.
  if (form_.WizardPages.PageIndex() == page && !form_.StopRequested)
    Fail("the wizard cannot move on from page " + std::to_string(page) + " (" +
         form_.WizardPages.PageCaption(page) + ")");
}

// Keeps the reason and asks the form to close. With failure_ set, ProcessMessages performs nothing
// more.
void HeadlessApplication::Fail(const std::string& reason) {
  failure_ = reason;
  form_.StopRequested = true;
  form_.Close();
}

void HeadlessApplication::Press(const TControl& button, const Response& response) {
  // A disabled button takes no click in a window; pressed here, it would pass the checks that
  // disabled it (a missing name) or move past the last page.
  if (!button.Enabled()) {
    Fail("responses line " + std::to_string(response.line) + ": " + button.Name() + " (" +
         StripChar(button.Text(), '&') + ") is disabled");
    return;
  }
  if (const ControlActions* actions = wiring_.Of(button)) Run(actions->Clicked);
}

void HeadlessApplication::Perform(const Response& response) {
  switch (response.kind) {
    case ResponseKind::Next: Press(form_.NextButton, response); return;
    case ResponseKind::Back: Press(form_.BackButton, response); return;
    case ResponseKind::Cancel: Press(*wiring_.CancelButton, response); return;
    case ResponseKind::Close: Run(wiring_.Of(form_.Window)->CloseRequested); return;
    case ResponseKind::Finish:
      // Before setup has finished this response is used up without effect.
      if (form_.SetupFinished) Press(*wiring_.DefaultButton, response);
      return;
    case ResponseKind::Item:
      // The index is only known to be a number: the list it must fit is the script's.
      if (response.number >= form_.ComponentList.Count()) {
        Fail("responses line " + std::to_string(response.line) + ": no component " +
             std::to_string(response.number));
        return;
      }
      Run(wiring_.Of(form_.ComponentList)->ItemToggled, response.number, response.on);
      return;
    case ResponseKind::Browse: {
      // BrowseForFolder hands out this answer only while the press below runs; after the reset it
      // returns none. On a page other than these two nothing is pressed.
      browseAnswer_ = response.target;
      if (form_.WizardPages.PageIndex() == kDestinationPage)
        Press(form_.DestinationBrowseButton, response);
      if (form_.WizardPages.PageIndex() == kShortcutsPage)
        Press(form_.ShortcutFolderBrowseButton, response);
      browseAnswer_.reset();
      return;
    }
    case ResponseKind::Set:
    case ResponseKind::Check: break;
    case ResponseKind::Answer:  // taken by the message box it waits for
    case ResponseKind::WaitPage:
    case ResponseKind::WaitStatus: return;
  }
  // Only Set and Check come this far; both name their control in target.
  TControl* control = FindControl(form_, response.target);
  if (!control) {
    Fail("responses line " + std::to_string(response.line) + ": the window has no control " +
         response.target);
    return;
  }
  const int page = form_.WizardPages.PageIndex();
  const int home = control->Parent().Page;
  // A control that belongs to no page can be reached at any time, the others only while their own
  // page shows.
  if (home != ControlParent::kNoPage && home != page) {
    Fail("responses line " + std::to_string(response.line) + ": " + response.target +
         " is not on the page showing, page " + std::to_string(page) + " (" +
         form_.WizardPages.PageCaption(page) +
         "), whose controls are: " + ControlsToAnswerOn(page));
    return;
  }
  // The change is made by the control's wired action, not by writing to the control. One without
  // the matching action fails: Set needs Typed, Check needs Toggled.
  const ControlActions* actions = wiring_.Of(*control);
  if (response.kind == ResponseKind::Set && actions && actions->Typed) {
    actions->Typed(response.text);
  } else if (response.kind == ResponseKind::Check && actions && actions->Toggled) {
    actions->Toggled(response.on);
  } else {
    Fail("responses line " + std::to_string(response.line) + ": " + response.target +
         (response.kind == ResponseKind::Set ? " takes no text" : " is no check box"));
  }
}

// Names the page's controls that have a Typed or Toggled action, for the failure message: "A, B"
// for two, "none" when there are none.
std::string HeadlessApplication::ControlsToAnswerOn(int page) {
  std::string names;
  for (TControl* control : form_.Controls()) {
    const ControlActions* actions = wiring_.Of(*control);
    if (control->Parent().Page != page || !actions || (!actions->Typed && !actions->Toggled))
      continue;
    names += (names.empty() ? "" : ", ") + control->Name();
  }
  return names.empty() ? "none" : names;
}

std::optional<std::string> HeadlessApplication::BrowseForFolder(const std::string&,
                                                                const std::string&) {
  return browseAnswer_;
}

void HeadlessApplication::OpenDocument(const std::string& file, const std::string&) {
  record_.ReportOpen(file);
}

void HeadlessApplication::CloseMainForm() { form_.Close(); }

void HeadlessApplication::ScriptChosen(const std::string& script) { record_.ReportScript(script); }

void HeadlessApplication::RunMessageLoop() {
  while (!form_.Closed()) HandleMessage();
}

void HeadlessApplication::ReportChanges() { record_.ReportChanges(); }

void HeadlessApplication::ReportExit(int code) { record_.ReportExit(code); }
