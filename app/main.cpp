// The process entry: module start, the front end the environment asks for, and the exit code.
// A failure that ends the run travels up as an exception and is caught only by RunProcessUnder:
// the application object shows it in an error box and the process ends with exit code 1.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/exit_codes.h"
#include "app/front_end_choice.h"
#include "app/process_entry.h"
#include "app/window_front_end.h"
#include "base/text.h"
#include "frontends/headless/headless_application.h"
#include "frontends/headless/responses.h"
#include "script/script_module.h"
#include "system/application.h"
#include "system/process_start.h"
#include "system/standard_streams.h"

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

int RunHeadless(const std::vector<std::string>& arguments, bool silent) {
  std::vector<Response> responses;
  if (!LoadResponses(responses)) return kUnfinishedExitCode;
  TMainForm form;
  TPrepareForm splash;
  // Each line goes out as it is written, so that a reader at the other end of a pipe sees each
  // event when it happens.
  HeadlessApplication app(form, responses, platform::WriteStandardOutput);
  int code = RunProcessUnder(app, arguments, form, splash, silent);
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
  ResetScriptModule();
  std::vector<std::string> arguments = platform::ProgramArguments(argc, argv);
  const bool silent = TakeSilentSwitch(arguments);
  const bool displayNamed = !kWindowNeedsDisplayVariable || !Environment("DISPLAY").empty() ||
                            !Environment("WAYLAND_DISPLAY").empty();
  const FrontEndChoice choice =
      ChooseFrontEnd(silent ? "headless" : Environment("ORVANTA_UI"), displayNamed,
                     kWindowRunner != nullptr);
  if (choice.frontEnd == FrontEnd::Window) return kWindowRunner(arguments);
  // Without a window, everything the run has to say goes to the streams of whoever started it.
  platform::ConnectStandardStreams();
  if (choice.frontEnd == FrontEnd::Headless) return RunHeadless(arguments, silent);
  Complain(choice.refusal);
  return kUnfinishedExitCode;
}
