// The process entry: module start, the front end the environment asks for, and the exit code.
// A failure that ends the run travels up as an exception and is caught only by RunProcessUnder:
// the application object shows it in an error box and the process ends with exit code 1.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/exit_codes.h"
#include "app/front_end_choice.h"
#include "app/process_entry.h"
#include "app/window_front_end.h"
#include "frontends/headless/headless_application.h"
#include "frontends/headless/responses.h"
#include "script/script_module.h"
#include "system/application.h"

namespace {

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
  // Without a window the exit code also says how far the run got.
  int code = kFatalExitCode;
  if (RunProcessUnder(app, arguments, form, splash))
    code = Script().SetupFinished && app.Failure().empty() ? kFinishedExitCode : kUnfinishedExitCode;
  if (!app.Failure().empty()) std::cerr << "orvanta: " << app.Failure() << "\n";
  app.ReportExit(code);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  ResetScriptModule();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool displayNamed = !kWindowNeedsDisplayVariable || !Environment("DISPLAY").empty() ||
                            !Environment("WAYLAND_DISPLAY").empty();
  const FrontEndChoice choice =
      ChooseFrontEnd(Environment("ORVANTA_UI"), displayNamed, kWindowRunner != nullptr);
  switch (choice.frontEnd) {
    case FrontEnd::Window: return kWindowRunner(arguments);
    case FrontEnd::Headless: return RunHeadless(arguments);
    case FrontEnd::Refused: break;
  }
  std::cerr << "orvanta: " << choice.refusal << "\n";
  return kUnfinishedExitCode;
}
