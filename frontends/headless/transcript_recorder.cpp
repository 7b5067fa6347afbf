/*
 * Compares what the wizard shows with what was last written and turns each difference into a
 * transcript line. The last page, status and progress and the number of failures written are
 * remembered between calls, so calling again without a change writes nothing. Events that are no
 * change of the form, such as messages and the exit code, are written directly.
 */
#include "frontends/headless/transcript_recorder.h"

#include "frontends/headless/transcript.h"

namespace {

const char* KindWord(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return "warning";
    case MessageKind::Error: return "error";
    case MessageKind::Information: return "information";
    case MessageKind::Confirmation: return "confirmation";
  }
  return "";
}

const char* AnswerWord(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok: return "ok";
    case MessageAnswer::Yes: return "yes";
    case MessageAnswer::No: return "no";
  }
  return "";
}

}  // namespace

TranscriptRecorder::TranscriptRecorder(const TMainForm& form,
                                       const std::vector<OperationFailure>& failures,
                                       TranscriptWriter writer)
    : form_(form), failures_(failures), writer_(std::move(writer)) {}

void TranscriptRecorder::Write(std::string_view event,
                               std::initializer_list<std::string_view> fields) {
  if (!writer_) return;
  WriteTranscriptLine(line_, event, fields);
  // The writer gets a reference to the shared buffer, which the next line overwrites: it must copy
  // what it wants to keep.
  writer_(line_);
}

void TranscriptRecorder::ReportChanges() {
  // Without a reader nothing need be compared either: this runs for every line a run carries out.
  if (!writer_) return;
  const int page = form_.WizardPages.PageIndex();
  // A hidden window leaves `reportedPage_` alone, so the page is still written once the window
  // shows.
  if (form_.Window.Visible() && page != reportedPage_) {
    reportedPage_ = page;
    Write("page", {std::to_string(page), form_.TitleLabel.Text()});
  }
  // A line's failures come before the progress that the end of the line brings.
  for (; reportedFailures_ < failures_.size(); ++reportedFailures_) {
    // `reportedFailures_` is an index, so the list may grow between calls, but entries must not be
    // removed or reordered.
    const OperationFailure& failure = failures_[reportedFailures_];
    Write("failed", {failure.Command, failure.What, failure.Reason});
  }
  // A status set before the progress page is not marked as reported; it is written when that page
  // is reached, after the page line.
  if (form_.StatusLabel.Text() != reportedStatus_ && page >= kProgressPage) {
    reportedStatus_ = form_.StatusLabel.Text();
    Write("status", {reportedStatus_});
  }
  if (form_.ProgressPercentLabel.Text() != reportedProgress_ && page >= kProgressPage) {
    reportedProgress_ = form_.ProgressPercentLabel.Text();
    // "42%" is written as "42"; a text without "%" is written whole.
    Write("progress", {std::string_view(reportedProgress_).substr(0, reportedProgress_.find('%'))});
  }
}

void TranscriptRecorder::ReportMessage(const MessageRequest& request, MessageAnswer answer) {
  // The where field is left out altogether when there is no context, rather than written empty.
  if (request.context.empty())
    Write("message", {KindWord(request.kind), request.title, request.text, AnswerWord(answer)});
  else
    Write("message", {KindWord(request.kind), request.title, request.text, AnswerWord(answer),
                      request.context});
}

void TranscriptRecorder::ReportScript(const std::string& script) { Write("script", {script}); }

void TranscriptRecorder::ReportOpen(const std::string& file) { Write("open", {file}); }

void TranscriptRecorder::ReportExit(int code) { Write("exit", {std::to_string(code)}); }
