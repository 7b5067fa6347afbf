#pragma once
// The application object without a window: the user's part is played by a responses file, and
// everything a person would see is written to a transcript, one event a line.
//
// Each handled message performs the next action. A wait that does not hold yet lets the wizard
// move on by itself, and so does an answer: it waits for the next message box, wherever that
// comes from (a button's question, or a line that the run executes). So does running out of
// actions: Next is pressed until the Installation Progress page, every message box gets its
// default button, and Finish is pressed on the last page. The Finish options are written to the
// transcript, never opened: a run without a window starts nothing on the desktop.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "frontends/headless/responses.h"
#include "frontends/headless/transcript_recorder.h"
#include "system/application.h"
#include "wizard/control_wiring.h"
#include "wizard/main_form.h"

class HeadlessApplication : public Application {
 public:
  // Plays `form` from `responses`; the transcript reports the operations added to `failures`, the
  // run's.
  HeadlessApplication(TMainForm& form, const std::vector<OperationFailure>& failures,
                      const std::vector<Response>& responses, TranscriptWriter transcript);

  MessageAnswer ShowMessage(const MessageRequest& request) override;
  // Performs every action that is due, stopping at a wait that does not hold yet.
  void ProcessMessages() override;
  void OpenDocument(const std::string& file, const std::string& folder) override;
  std::optional<std::string> BrowseForFolder(const std::string& title,
                                             const std::string& startFolder) override;
  void CloseMainForm() override;
  // Writes the script the run reads, the transcript's first line.
  void ScriptChosen(const std::string& script) override;

  // One message is the next action, or the step the wizard takes by itself.
  void HandleMessage() override;
  void RunMessageLoop() override;
  // Why the run could not go on as the responses asked (the wizard could not move on by itself,
  // or a control was named that the window lacks); empty when nothing went wrong.
  const std::string& Failure() const { return failure_; }
  // For a run that has ended: the first answer that no message box took, as a complaint naming
  // its responses line; empty when every answer was used.
  std::string UnusedAnswer() const;
  // Writes the last transcript line.
  void ReportExit(int code);

 private:
  bool Holds(const Response& wait) const;
  // Whether `next` has to wait: a wait until it holds, an answer until a message box asks.
  bool Waits(const Response& next) const;
  void Perform(const Response& response);
  // Clicks `button` as a person would, through the wizard's wiring; a disabled one ends the run
  // as a line the window cannot follow.
  void Press(const TControl& button, const Response& response);
  void StepByItself();
  void Fail(const std::string& reason);
  // The names of the controls on `page` that a set or check response can act on.
  std::string ControlsToAnswerOn(int page);
  void ReportChanges();

  TMainForm& form_;
  FormWiring wiring_;
  std::deque<Response> pending_;
  std::optional<std::string> browseAnswer_;
  TranscriptRecorder record_;
  std::string failure_;
};
