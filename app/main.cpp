// The process entry: module start, the front end the environment asks for, and the exit code.
// A failure that ends the run travels here as an exception and is caught nowhere else: the
// application object shows it in an error box and the process ends with exit code 1.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/process_entry.h"
#include "frontends/headless/headless_application.h"
#include "frontends/headless/responses.h"
#include "script/script_module.h"
#include "system/application.h"

namespace {

// Without a window the exit code says how far the run got: 0 when it reached the last page and
// ended there, 1 after a fatal error, 2 when it ended before the last page (cancelled, quit,
// stopped, the usage message), when the responses could not be followed, or when it never started.
const int kFinishedExitCode = 0;
const int kFatalExitCode = 1;
const int kUnfinishedExitCode = 2;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The responses of ORVANTA_RESPONSES (none when it is unset); false, with the reason on stderr,
// when the file cannot be read or holds a line that is no action.
bool LoadResponses(std::vector<Response>& responses) {
  const std::string path = Environment("ORVANTA_RESPONSES");
  if (path.empty()) return true;
  std::string text;
  std::ifstream file(path, std::ios::binary);
  try {
    // A folder opens, then fails on reading by throwing.
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    file.setstate(std::ios::badbit);
  }
  if (!file.is_open() || file.bad()) {
    std::cerr << "orvanta: cannot read the responses file " << path << "\n";
    return false;
  }
  ResponsesParse parse = ParseResponses(text);
  if (!parse.error.empty()) {
    std::cerr << "orvanta: responses file " << path << ": " << parse.error << "\n";
    return false;
  }
  responses = std::move(parse.responses);
  return true;
}

int RunHeadless(const std::vector<std::string>& arguments) {
  std::vector<Response> responses;
  if (!LoadResponses(responses)) return kUnfinishedExitCode;
  TMainForm form;
  TPrepareForm splash;
  HeadlessApplication app(form, responses, std::cout);
  SetApp(&app);
  int code = kFatalExitCode;
  try {
    RunProcess(arguments, form, splash);
    code = Script().SetupFinished && app.Failure().empty() ? kFinishedExitCode : kUnfinishedExitCode;
  } catch (const std::exception& failure) {
    app.ShowMessage(StandardMessage(MessageKind::Error, failure.what(), MessageButtons::Ok));
  }
  if (!app.Failure().empty()) std::cerr << "orvanta: " << app.Failure() << "\n";
  app.ReportExit(code);
  SetApp(nullptr);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  ResetScriptModule();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The window front ends are still to come; until then every run is headless.
  const std::string ui = Environment("ORVANTA_UI");
  if (!ui.empty() && ui != "headless") {
    std::cerr << "orvanta: ORVANTA_UI=" << ui << " is not available; use headless\n";
    return kUnfinishedExitCode;
  }
  return RunHeadless(arguments);
}
