// Runs arbitrary text as an uninstall log: the whole uninstall, from reading the log to its last
// section and the entry's removal, silent and headless, against a machine root of the target's
// own. Drive Z: is confined to a folder inside it, so that no path a log names reaches the host's
// files; a file beside that folder shows it: it must survive every run. A program is started only
// from a file of the sandbox, where nothing is executable, and PATH names an empty folder, so
// neither wine nor the desktop's opener is found for the rest: shellexec lines run as they are
// and start nothing.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/process_entry.h"
#include "frontends/headless/headless_application.h"
#include "frontends/headless/responses.h"
#include "script/run_context.h"
#include "system/posix/host_path.h"

namespace {

namespace fs = std::filesystem;

const char kLogPath[] = "C:\\App\\uninst.dat";
const char kSentinelText[] = "the host's own file";

// The target's folder: "machine" is the machine root, "host" stands for drive Z:, "no-programs"
// is all of PATH, and "sentinel" lies beside them, where no run may reach.
struct Sandbox {
  fs::path folder;

  Sandbox() {
    // In the temporary folder of whoever runs the target, who removes it: libFuzzer ends the
    // process without running its exit handlers.
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") +
                          "/orvanta-uninstall-fuzz-XXXXXX";
    folder = mkdtemp(pattern.data());
    fs::create_directories(folder / "machine" / "drive_c" / "App");
    fs::create_directories(folder / "host" / "tmp");
    fs::create_directories(folder / "host" / "work");
    fs::create_directories(folder / "no-programs");
    std::ofstream(folder / "sentinel") << kSentinelText;
    setenv("ORVANTA_ROOT", (folder / "machine").c_str(), 1);
    setenv("PATH", (folder / "no-programs").c_str(), 1);
    setenv("TMPDIR", (folder / "host" / "tmp").c_str(), 1);
    ConfineHostDrive((folder / "host").string());
    // Relative paths act in the current folder, which lies on the confined drive.
    if (chdir((folder / "host" / "work").c_str()) != 0) __builtin_trap();
  }

  static const Sandbox& Get() {
    static const Sandbox sandbox;
    return sandbox;
  }

  bool SentinelIntact() const {
    std::ifstream file(folder / "sentinel");
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    return text == kSentinelText;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Sandbox& sandbox = Sandbox::Get();
  const fs::path app = sandbox.folder / "machine" / "drive_c" / "App";
  fs::create_directories(app);
  std::ofstream(app / "uninst.dat", std::ios::binary)
      << std::string(reinterpret_cast<const char*>(data), size);
  TMainForm form;
  TPrepareForm splash;
  RunContext run(form.StopRequested);
  const std::vector<Response> noResponses;
  HeadlessApplication application(form, run.Failures, noResponses, [](const std::string&) {});
  RunOptions silent;
  silent.silent = true;
  RunProcessUnder(application, {"-uninstall", kLogPath}, form, splash, run, silent);
  if (!sandbox.SentinelIntact()) __builtin_trap();
  return 0;
}
