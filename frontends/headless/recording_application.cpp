/*
 * Passes calls on to another application object and writes what they show to the transcript. Calls
 * that can change the window have a report before and after them, so a text already set is written
 * before handling messages can replace it. The form, the failures and the wrapped object are kept
 * by reference and must outlive this one.
 */
#include "frontends/headless/recording_application.h"

RecordingApplication::RecordingApplication(Application& shown, const TMainForm& form,
                                           const std::vector<OperationFailure>& failures,
                                           TranscriptWriter transcript)
    : shown_(shown), record_(form, failures, std::move(transcript)) {}

MessageAnswer RecordingApplication::ShowMessage(const MessageRequest& request) {
  record_.ReportChanges();
  // The answer is known only when the box has closed, so the message line is written after the
  // call, behind the changes that led up to the question.
  const MessageAnswer answer = shown_.ShowMessage(request);
  record_.ReportMessage(request, answer);
  return answer;
}

void RecordingApplication::ProcessMessages() {
  record_.ReportChanges();
  shown_.ProcessMessages();
  record_.ReportChanges();
}

void RecordingApplication::HandleMessage() {
  record_.ReportChanges();
  shown_.HandleMessage();
  record_.ReportChanges();
}

void RecordingApplication::RunMessageLoop() {
  record_.ReportChanges();
  shown_.RunMessageLoop();
  record_.ReportChanges();
}

void RecordingApplication::OpenDocument(const std::string& file, const std::string& folder) {
  record_.ReportOpen(file);
  shown_.OpenDocument(file, folder);
}

std::optional<std::string> RecordingApplication::BrowseForFolder(const std::string& title,
                                                                 const std::string& startFolder) {
  return shown_.BrowseForFolder(title, startFolder);
}

void RecordingApplication::CloseMainForm() { shown_.CloseMainForm(); }

void RecordingApplication::ScriptChosen(const std::string& script) {
  record_.ReportScript(script);
  shown_.ScriptChosen(script);
}
