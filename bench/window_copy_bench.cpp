// A 1 GiB file copied by an installation in the window (FLTK, needs an X display: run it under
// xvfb-run) against the same installation headless. The window repaints only what changed and
// looks for events at most every few milliseconds, so the goal is a ratio of at most 1.1. In the
// window the user's part is a timer that presses Next until the progress page and then Finish.
// Timed is the work on the progress page, from the first message pump there to "Finalize
// installation...", so the user's clicks and the windows' making are left out; the whole runs
// are printed too. Each side runs nine times, taking turns after a sync; each side's fastest
// run counts.
#include <FL/Fl.H>

#include <algorithm>
#include <optional>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/exit_codes.h"
#include "app/process_entry.h"
#include "frontends/fltk/fltk_application.h"
#include "frontends/headless/headless_application.h"
#include "script/run_context.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kPayloadSize = size_t{1} << 30;
constexpr double kClickSeconds = 0.01;
constexpr int kRounds = 9;

using Clock = std::chrono::steady_clock;

// The application object of a run, with a stopwatch on the progress page's work: started by the
// first message pump on that page, stopped when the run finalizes.
class CopyStopwatch : public Application {
 public:
  CopyStopwatch(Application& inner, TMainForm& form) : inner_(inner), form_(form) {}

  double Seconds() const { return std::chrono::duration<double>(stop_ - start_).count(); }

  MessageAnswer ShowMessage(const MessageRequest& request) override {
    return inner_.ShowMessage(request);
  }
  void ProcessMessages() override {
    Observe();
    inner_.ProcessMessages();
  }
  void HandleMessage() override {
    Observe();
    inner_.HandleMessage();
  }
  void RunMessageLoop() override { inner_.RunMessageLoop(); }
  void OpenDocument(const std::string& file, const std::string& folder) override {
    inner_.OpenDocument(file, folder);
  }
  std::optional<std::string> BrowseForFolder(const std::string& title,
                                             const std::string& startFolder) override {
    return inner_.BrowseForFolder(title, startFolder);
  }
  void CloseMainForm() override { inner_.CloseMainForm(); }

 private:
  void Observe() {
    if (form_.WizardPages.PageIndex() != kProgressPage) return;
    if (!started_) {
      started_ = true;
      start_ = Clock::now();
    }
    if (!stopped_ && form_.StatusLabel.Text() == "Finalize installation...") {
      stopped_ = true;
      stop_ = Clock::now();
    }
  }

  Application& inner_;
  TMainForm& form_;
  bool started_ = false, stopped_ = false;
  Clock::time_point start_, stop_;
};

struct Timing {
  double copy = 1e9;
  double whole = 1e9;
};

std::string WindowsPath(const fs::path& host) {
  std::string path = "Z:" + host.string();
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

void WritePayload(const fs::path& file) {
  std::string block(1 << 20, '\0');
  for (size_t i = 0; i < block.size(); i += 8) block[i] = static_cast<char>(i / 8);
  std::ofstream out(file, std::ios::binary);
  for (size_t written = 0; written < kPayloadSize; written += block.size())
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

// Runs the installation under `app` and keeps the faster figures in `best`.
void Install(Application& app, TMainForm& form, TPrepareForm& splash, RunContext& run,
             const std::vector<std::string>& arguments, const char* side, Timing& best) {
  CopyStopwatch stopwatch(app, form);
  const auto start = Clock::now();
  const int code = RunProcessUnder(stopwatch, arguments, form, splash, run);
  const double whole = std::chrono::duration<double>(Clock::now() - start).count();
  if (code != kFinishedExitCode) std::fprintf(stderr, "the %s run ended with %d\n", side, code);
  best.copy = std::min(best.copy, stopwatch.Seconds());
  best.whole = std::min(best.whole, whole);
}

// Plays the user in the window: Next until the run has the window, Finish at the end.
void PressOn(void* form) {
  TMainForm& wizard = *static_cast<TMainForm*>(form);
  if (wizard.WizardPages.PageIndex() != kProgressPage || wizard.SetupFinished)
    wizard.Navigate(NavigationSender::Next);
  Fl::repeat_timeout(kClickSeconds, PressOn, form);
}

void InstallInWindow(const std::vector<std::string>& arguments, Timing& best) {
  TMainForm form;
  TPrepareForm splash;
  RunContext run(form.StopRequested);
  FltkApplication app(form, splash);
  Fl::add_timeout(kClickSeconds, PressOn, &form);
  Install(app, form, splash, run, arguments, "window", best);
  Fl::remove_timeout(PressOn, &form);
}

void InstallHeadless(const std::vector<std::string>& arguments, Timing& best) {
  TMainForm form;
  TPrepareForm splash;
  RunContext run(form.StopRequested);
  HeadlessApplication app(form, run.Failures, {}, [](const std::string&) {});
  Install(app, form, splash, run, arguments, "headless", best);
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") || !OpenToolkit()) {
    std::fprintf(stderr, "needs an X display: run it under xvfb-run\n");
    return 2;
  }
  const fs::path base = fs::temp_directory_path() / "orvanta-window-copy-bench";
  fs::remove_all(base);
  fs::create_directories(base);
  setenv("ORVANTA_ROOT", (base / "machine").c_str(), 1);
  const fs::path payload = base / "payload.bin";
  WritePayload(payload);
  const fs::path script = base / "install.dat";
  std::ofstream(script, std::ios::binary)
      << "[general]\r\nversion=1\r\nname=Bench\r\ndefinstdir=" << WindowsPath(base / "installed")
      << "\r\nuserdefined=0\r\n\r\n[install]\r\n1,1,0,0,Payload,files,none\r\n\r\n[files]\r\n"
      << "copyfile," << WindowsPath(payload) << ",$instdir$payload.bin\r\n\r\n";
  const std::vector<std::string> arguments = {"-install", script.string()};

  Timing window, headless;
  for (int round = 0; round < kRounds; ++round) {
    for (int side = 0; side < 2; ++side) {
      fs::remove_all(base / "installed");
      std::system("sync");
      if ((side == 0) == (round % 2 == 0))
        InstallInWindow(arguments, window);
      else
        InstallHeadless(arguments, headless);
    }
  }
  std::printf("copy of one 1 GiB file on the progress page: window %.3f s, headless %.3f s, "
              "ratio %.3f (best of %d)\n",
              window.copy, headless.copy, window.copy / headless.copy, kRounds);
  std::printf("whole installation with the user's clicks: window %.3f s, headless %.3f s\n",
              window.whole, headless.whole);
  fs::remove_all(base);
  return 0;
}
