#pragma once
// An application object for tests: installs itself for its lifetime, records every message box,
// document and folder request, and answers as the test tells it.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "system/application.h"

class FakeApplication : public Application {
 public:
  struct Opened {
    std::string file;
    std::string folder;
  };
  struct Browse {
    std::string title;
    std::string startFolder;
  };

  FakeApplication() { SetApp(this); }
  ~FakeApplication() override { SetApp(nullptr); }
  FakeApplication(const FakeApplication&) = delete;
  FakeApplication& operator=(const FakeApplication&) = delete;

  // Takes the next of `answers`; once they run out, the box's default button.
  MessageAnswer ShowMessage(const MessageRequest& request) override;
  void ProcessMessages() override { ++processMessagesCalls; }
  void HandleMessage() override { ++processMessagesCalls; }
  void RunMessageLoop() override {}
  void OpenDocument(const std::string& file, const std::string& folder) override {
    opened.push_back({file, folder});
  }
  // Answers with `browseResult`.
  std::optional<std::string> BrowseForFolder(const std::string& title,
                                             const std::string& startFolder) override {
    browses.push_back({title, startFolder});
    return browseResult;
  }

  void CloseMainForm() override { ++closeRequests; }

  std::deque<MessageAnswer> answers;
  std::optional<std::string> browseResult;

  std::vector<MessageRequest> messages;
  std::vector<Opened> opened;
  std::vector<Browse> browses;
  int processMessagesCalls = 0;
  int closeRequests = 0;
};
