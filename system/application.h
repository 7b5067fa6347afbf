#pragma once
// The application object as the lower layers see it: the one thing they call upward through.
// Each front end implements it (headless, a window toolkit, native Windows); the engine never
// knows which one it got. Without a front end, NullApplication answers every message box with its
// default button, has no messages to handle, opens nothing and browses to no folder.
#include <optional>
#include <string>

enum class MessageKind { Warning, Error, Information, Confirmation };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
  MessageKind kind = MessageKind::Information;
  std::string title;
  std::string text;
  MessageButtons buttons = MessageButtons::Ok;
  // Where the message comes from, for a record of the run ("install.dat:12" for a failure at a
  // script line); a box does not show it. Empty when it comes from nowhere in particular.
  std::string context;
};

// A standard message box: its title follows from its kind ("Warning", "Error", "Information",
// "Confirm"), as the platform's standard message dialog titles it.
MessageRequest StandardMessage(MessageKind kind, const std::string& text, MessageButtons buttons);

class Application {
 public:
  virtual ~Application() = default;
  // Shows a standard message box and waits for the answer.
  virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
  // Handles every pending window message, so the window stays alive during long work.
  virtual void ProcessMessages() = 0;
  // Handles one window message, waiting for one when none is pending.
  virtual void HandleMessage() = 0;
  // Handles messages until the main window has closed.
  virtual void RunMessageLoop() = 0;
  // Asks the platform to open `file` the way the user's desktop opens it (a program starts, a
  // document opens in its program), with `folder` as the working folder. Whether that worked is
  // not reported: nothing waits on it.
  virtual void OpenDocument(const std::string& file, const std::string& folder) = 0;
  // Shows the folder browser titled `title`, starting at `startFolder` (and, where the platform
  // can, rooted there), or over the whole file system when it is empty. Only file-system folders
  // can be chosen. The chosen folder, or nothing when the user cancels or it has no path.
  virtual std::optional<std::string> BrowseForFolder(const std::string& title,
                                                     const std::string& startFolder) = 0;
  // Asks the main window to close, as its close box does; it closes without a question once
  // StopRequested or SetupFinished is set.
  virtual void CloseMainForm() = 0;
  // Tells which setup script (or uninstall log) the run is about to read, as the setup names it,
  // for a record of the run. A window shows nothing of it.
  virtual void ScriptChosen(const std::string& script) { (void)script; }
};

// The default button of a box: OK, or Yes for a Yes/No question.
MessageAnswer DefaultAnswer(MessageButtons buttons);

class NullApplication : public Application {
 public:
  MessageAnswer ShowMessage(const MessageRequest& request) override {
    return DefaultAnswer(request.buttons);
  }
  void ProcessMessages() override {}
  void HandleMessage() override {}
  void RunMessageLoop() override {}
  void OpenDocument(const std::string&, const std::string&) override {}
  std::optional<std::string> BrowseForFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void CloseMainForm() override {}
};

// The application object of this process; a NullApplication until a front end installs its own.
Application& App();
// Installs `application` (not owned; it must outlive its use), or the NullApplication for nullptr.
void SetApp(Application* application);
