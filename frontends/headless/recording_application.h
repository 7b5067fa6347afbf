#pragma once
// An application object that lets another do the work and writes the transcript of what it shows:
// a window run keeps the same record of itself as a headless one (the -log file).
#include "frontends/headless/transcript_recorder.h"
#include "system/application.h"
#include "wizard/main_form.h"

class RecordingApplication : public Application {
 public:
  // `shown` does everything; `form` is the wizard it shows and `failures` the run's. None is owned.
  RecordingApplication(Application& shown, const TMainForm& form,
                       const std::vector<OperationFailure>& failures, TranscriptWriter transcript);

  MessageAnswer ShowMessage(const MessageRequest& request) override;
  void ProcessMessages() override;
  void HandleMessage() override;
  void RunMessageLoop() override;
  void OpenDocument(const std::string& file, const std::string& folder) override;
  std::optional<std::string> BrowseForFolder(const std::string& title,
                                             const std::string& startFolder) override;
  void CloseMainForm() override;
  void ScriptChosen(const std::string& script) override;

  // Writes the last transcript line.
  void ReportExit(int code) { record_.ReportExit(code); }

 private:
  Application& shown_;
  TranscriptRecorder record_;
};
