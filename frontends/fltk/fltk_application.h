#pragma once
// The application object with real windows: the splash and the wizard drawn with FLTK from the
// window model. Widgets only forward what the user does to the model's handlers and then repaint
// the controls the handlers changed; all state stays in the model.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frontends/fltk/form_view.h"
#include "frontends/fltk/toolkit_display.h"
#include "system/application.h"
#include "wizard/control_wiring.h"
#include "wizard/main_form.h"
#include "wizard/prepare_form.h"

class FltkApplication : public Application {
 public:
  FltkApplication(TMainForm& form, TPrepareForm& splash);
  ~FltkApplication() override;
  FltkApplication(const FltkApplication&) = delete;
  FltkApplication& operator=(const FltkApplication&) = delete;

  MessageAnswer ShowMessage(const MessageRequest& request) override;
  // Handles what is pending, then repaints the changed controls. During a copy this runs once per
  // block: the toolkit looks for events every two milliseconds, and only the showing controls
  // that changed are refreshed, so the copy is not slowed down.
  void ProcessMessages() override;
  void HandleMessage() override;
  void RunMessageLoop() override;
  void OpenDocument(const std::string& file, const std::string& folder) override;
  std::optional<std::string> BrowseForFolder(const std::string& title,
                                             const std::string& startFolder) override;
  void CloseMainForm() override;

  // The wizard's widgets, by control.
  FormView& MainView() { return main_; }

 private:
  void Wire();
  void AddAboutMenu();
  // Runs a handler of the model for what the user did; a failure is shown in an error box and
  // the program goes on. Then repaints what changed.
  void Forward(const std::function<void()>& handler);
  void Repaint();
  // As a dialog does, gives a page that has just been entered (or shown with the window) its
  // first field, or Next (PageEntryFocus).
  void FocusEnteredPage();

  TMainForm& form_;
  FormView splashView_;
  FormView main_;
  int focusedPage_ = -1;  // the page that got its focus, -1 while the window is not shown
  int64_t lastCheck_ = 0;
  int64_t lastClockReading_ = 0;
  int pumpsSinceClock_ = 0;
  int pumpsPerClockReading_ = 1;
};
