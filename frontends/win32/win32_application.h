#pragma once
// The application object with native Windows windows: the splash and the wizard made of the
// system's own controls, drawn from the window model. The windows only forward what the user does
// through the model's wiring and then bring the changed controls up to the model; all state stays
// in the model.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frontends/win32/callback_failures.h"
#include "frontends/win32/dialog_fonts.h"
#include "frontends/win32/form_window.h"
#include "system/application.h"
#include "wizard/main_form.h"
#include "wizard/prepare_form.h"

class Win32Application : public Application {
 public:
  // Creates both windows, hidden until the model shows them.
  Win32Application(TMainForm& form, TPrepareForm& splash);
  ~Win32Application() override = default;
  Win32Application(const Win32Application&) = delete;
  Win32Application& operator=(const Win32Application&) = delete;

  MessageAnswer ShowMessage(const MessageRequest& request) override;
  // Brings the changed controls up to the model and, at most every two milliseconds, handles
  // what is pending. During a copy this runs once per 4 KiB block: a click is still handled
  // within a few milliseconds, and the copy is not slowed down by looking for messages.
  void ProcessMessages() override;
  void HandleMessage() override;
  void RunMessageLoop() override;
  void OpenDocument(const std::string& file, const std::string& folder) override;
  std::optional<std::string> BrowseForFolder(const std::string& title,
                                             const std::string& startFolder) override;
  void CloseMainForm() override;

  FormWindow& MainWindow() { return main_; }

 private:
  void Wire();
  // Runs an action of the model for what the user did, then repaints what changed. A failure is
  // kept and rethrown by the message pump, once outside the system's window procedures.
  void Forward(const std::function<void()>& call);
  void Repaint();
  void Dispatch(MSG& message);
  HWND Owner() const;

  TMainForm& form_;
  CallbackFailures failures_;
  int dpi_;
  DialogFonts fonts_;
  FormWindow splashWindow_;
  FormWindow main_;
  int64_t lastCheck_ = 0;
};
