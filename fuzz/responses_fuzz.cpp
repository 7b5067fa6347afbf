// Plays an arbitrary responses file against the wizard of a script with one component and every
// page shown, as the headless front end plays it: a file that parses must be performed to the end
// without harm, however its actions name controls, components and pages.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frontends/headless/headless_application.h"
#include "script/operation_failure.h"
#include "wizard/main_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ResponsesParse parse =
      ParseResponses(std::string(reinterpret_cast<const char*>(data), size));
  if (!parse.error.empty()) {
    if (!parse.responses.empty()) __builtin_trap();
    return 0;
  }
  TMainForm form;
  form.ProductName = "Fuzz";
  PageFlags& pages = form.Pages;
  pages.ShowLicense = pages.ShowReadme = pages.ShowUserInfo = true;
  pages.ShowDestination = pages.ShowComponents = pages.ShowShortcuts = true;
  form.LoadPictures();
  ComponentItem program;
  program.Caption = "Program";
  form.ComponentList.Add(program);
  form.Navigate(NavigationSender::Application);
  form.Window.SetVisible(true);
  const std::vector<OperationFailure> noFailures;
  HeadlessApplication app(form, noFailures, parse.responses, [](const std::string&) {});
  SetApp(&app);
  // Every action takes one message; the rest of the way the wizard goes by itself.
  const size_t messages = parse.responses.size() + 20;
  for (size_t i = 0; i < messages && !form.StopRequested && !form.Closed(); ++i)
    app.HandleMessage();
  app.ProcessMessages();
  SetApp(nullptr);
  return 0;
}
