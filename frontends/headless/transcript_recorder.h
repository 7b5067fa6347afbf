#pragma once
// Writes the transcript of a run (transcript.h) from what the wizard shows: a front end calls it
// where a window would be repainted and wherever a message box or a Finish option comes, so that
// the transcript reads the same whichever front end ran.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "script/operation_failure.h"
#include "system/application.h"
#include "wizard/main_form.h"

// Takes each transcript line, "\n" included, as soon as it is written. An empty writer means that
// no one reads the transcript: then none is made.
using TranscriptWriter = std::function<void(const std::string& line)>;

class TranscriptRecorder {
 public:
  // Follows what `form` shows and the operations added to `failures`, the run's.
  TranscriptRecorder(const TMainForm& form, const std::vector<OperationFailure>& failures,
                     TranscriptWriter writer);

  // Writes the page, status and progress texts that changed since they were last written, and the
  // operations that failed since then.
  void ReportChanges();
  // A message box that was shown and how it was answered, after what changed before it.
  void ReportMessage(const MessageRequest& request, MessageAnswer answer);
  void ReportOpen(const std::string& file);
  // The script or uninstall log the run reads: the transcript's first line.
  void ReportScript(const std::string& script);
  void ReportExit(int code);

 private:
  void Write(std::string_view event, std::initializer_list<std::string_view> fields);

  const TMainForm& form_;
  const std::vector<OperationFailure>& failures_;
  TranscriptWriter writer_;
  int reportedPage_ = -1;
  std::string reportedStatus_;
  std::string reportedProgress_;
  size_t reportedFailures_ = 0;
  std::string line_;  // the line being written, its room kept for the next one
};
