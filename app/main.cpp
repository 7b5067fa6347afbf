// The process entry: module start, the front end the environment asks for, and the exit code.
// A failure that ends the run travels up as an exception and is caught only by RunProcessUnder:
// the application object shows it in an error box and the process ends with exit code 1.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/exit_codes.h"
#include "app/front_end_choice.h"
#include "app/process_entry.h"
#include "app/run_log.h"
#include "app/window_front_end.h"
#include "base/text.h"
#include "frontends/headless/headless_application.h"
#include "frontends/headless/responses.h"
#include "frontends/headless/transcript.h"
#include "system/application.h"
#include "system/platform/host_arguments.h"
#include "system/platform/process_hardening.h"
#include "system/platform/standard_streams.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// One line on standard error, for whoever started the process. Its text may quote what came from
// outside (a responses line, a path), so it is made safe for a terminal and kept short.
void Complain(const std::string& text) {
  platform::WriteStandardError("orvanta: " + PrintableExcerpt(text, 1000) + "\n");
}

// A responses file is a few lines a person wrote; anything larger is not one.
constexpr size_t kResponsesFileLimit = 1 << 20;

// The whole responses file at `path`, as the host names it; the reason when it cannot be taken.
// Only a regular file is opened, so a pipe with no writer or a device cannot hold the run.
std::string ReadResponsesFile(const std::string& path, std::string& text) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return "cannot read the responses file " + path;
  if (!S_ISREG(status.st_mode)) return "the responses file " + path + " is not a regular file";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "cannot read the responses file " + path;
  char buffer[4096];
  for (size_t got; text.size() <= kResponsesFileLimit &&
                   (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    text.append(buffer, got);
  const bool read = !std::ferror(file);
  std::fclose(file);
  if (!read) return "cannot read the responses file " + path;
  if (text.size() > kResponsesFileLimit)
    return "the responses file " + path + " is larger than " + std::to_string(kResponsesFileLimit) +
           " bytes";
  return "";
}

// The responses of ORVANTA_RESPONSES (none when it is unset); false, with the reason on stderr,
// when the file cannot be read or holds a line that is no action.
bool LoadResponses(std::vector<Response>& responses) {
  const std::string path = Environment("ORVANTA_RESPONSES");
  if (path.empty()) return true;
  std::string text;
  if (const std::string why = ReadResponsesFile(path, text); !why.empty()) {
    Complain(why);
    return false;
  }
  ResponsesParse parse = ParseResponses(text);
  if (!parse.error.empty()) {
    Complain("responses file " + path + ": " + parse.error);
    return false;
  }
  responses = std::move(parse.responses);
  return true;
}

// How long a silent run waits for another setup to finish: ten minutes, as deployment tools give
// an installer no more before they count it as hung; ORVANTA_LOCK_WAIT seconds instead. False,
// said on stderr, for a value that is no number of seconds.
bool LockWaitOfSilentRun(int& seconds) {
  const std::string text = Environment("ORVANTA_LOCK_WAIT");
  seconds = 600;
  if (text.empty()) return true;
  if (text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
    Complain("ORVANTA_LOCK_WAIT=" + text + " is no number of seconds");
    return false;
  }
  seconds = 0;
  for (char digit : text) seconds = seconds * 10 + (digit - '0');
  return true;
}

int RunHeadless(const std::vector<std::string>& arguments, const RunOptions& options,
                RunLog* log) {
  std::vector<Response> responses;
  if (!LoadResponses(responses)) {
    // The log's run ends with its exit line all the same.
    if (log) log->Append(TranscriptLine("exit", {std::to_string(kUnfinishedExitCode)}));
    return kUnfinishedExitCode;
  }
  TMainForm form;
  TPrepareForm splash;
  RunContext run(form.StopRequested);
  // Each line goes out as it is written, so that a reader at the other end of a pipe sees each
  // event when it happens. Output to the null device is not even made: a run writes a line for
  // every file it copies.
  const bool shown = !platform::StandardOutputDiscarded();
  TranscriptWriter transcript;
  if (shown || log)
    transcript = [log, shown](const std::string& line) {
      if (shown) platform::WriteStandardOutput(line);
      if (log) log->Append(line);
    };
  HeadlessApplication app(form, run.Failures, responses, std::move(transcript));
  int code = RunProcessUnder(app, arguments, form, splash, run, options);
  // Responses that could not be followed leave the run short of what they asked for.
  if (code != kFatalExitCode && !app.Failure().empty()) code = kUnfinishedExitCode;
  if (!app.Failure().empty()) Complain(app.Failure());
  // The run went on without the user's intended answer: the box took its default instead.
  if (const std::string unused = app.UnusedAnswer(); !unused.empty()) Complain(unused);
  app.ReportExit(code);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  platform::LoadLibrariesFromSystemFolderOnly();
  platform::ReportOversizeWritesAsFailures();
  std::vector<std::string> arguments = platform::HostArguments(argc, argv);
  arguments.erase(arguments.begin());  // the program's own name
  const TrailingSwitches switches = TakeTrailingSwitches(arguments);
  const bool silent = switches.silent;
  const bool displayNamed = !kWindowNeedsDisplayVariable || !Environment("DISPLAY").empty() ||
                            !Environment("WAYLAND_DISPLAY").empty();
  const FrontEndChoice choice =
      ChooseFrontEnd(silent ? "headless" : Environment("ORVANTA_UI"), displayNamed,
                     kWindowRunner != nullptr);
  // Without a window, everything the run has to say goes to the streams of whoever started it.
  if (choice.frontEnd != FrontEnd::Window) platform::ConnectStandardStreams();
  RunOptions options;
  options.silent = silent;
  // A window shows why it waits, and the person at it can cancel.
  if (silent && !LockWaitOfSilentRun(options.lockWaitSeconds)) return kUnfinishedExitCode;
  // A log that cannot be kept ends the run before anything happens: whoever asked for it relies
  // on it to tell what the run did.
  std::unique_ptr<RunLog> log;
  if (!switches.logPath.empty()) {
    std::vector<std::string> commandLine(argv, argv + argc);
    std::string why;
    log = RunLog::Open(switches.logPath, commandLine, why);
    if (!log) {
      Complain(why);
      return kUnfinishedExitCode;
    }
  }
  if (choice.frontEnd == FrontEnd::Window) {
    TranscriptWriter transcript;
    if (log) transcript = [&log](const std::string& line) { log->Append(line); };
    return kWindowRunner(arguments, transcript);
  }
  if (choice.frontEnd == FrontEnd::Headless) return RunHeadless(arguments, options, log.get());
  Complain(choice.refusal);
  if (log) log->Append(TranscriptLine("exit", {std::to_string(kUnfinishedExitCode)}));
  return kUnfinishedExitCode;
}
