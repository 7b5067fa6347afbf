// orvanta-check [--setupdir DIR] <script>: checks a setup script before it ships, and prints what
// it finds as compiler-style diagnostics. Exit code 0 when the script is clean or has warnings
// only, 1 when it has errors or cannot be read, 2 for a command line it does not understand.
#include <string>
#include <vector>

#include "base/text.h"
#include "check/script_check.h"
#include "system/platform/standard_streams.h"

namespace {

const char kUsage[] = "usage: orvanta-check [--setupdir DIR] <script>\n";

// Both systems take "\" in paths; the engine's folder rules look for it.
std::string WindowsSeparators(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  platform::ConnectStandardStreams();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string script;
  CheckOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--setupdir" && i + 1 < arguments.size()) {
      options.SetupFolder = AddTrailingBackslash(WindowsSeparators(arguments[++i]));
      options.SetupFolderGiven = true;
    } else if (script.empty() && !arguments[i].empty() && arguments[i][0] != '-') {
      script = arguments[i];
    } else {
      platform::WriteStandardError(kUsage);
      return 2;
    }
  }
  if (script.empty()) {
    platform::WriteStandardError(kUsage);
    return 2;
  }
  const std::string path = WindowsSeparators(script);
  if (!options.SetupFolderGiven) options.SetupFolder = FolderPart(path);

  bool readable = false;
  const std::vector<Diagnostic> found = CheckScript(path, options, readable);
  if (!readable) {
    platform::WriteStandardError(script + ": error: the file cannot be read\n");
    return 1;
  }
  int errors = 0, warnings = 0;
  for (const Diagnostic& diagnostic : found) {
    platform::WriteStandardOutput(FormatDiagnostic(script, diagnostic) + "\n");
    errors += diagnostic.Level == Severity::Error;
    warnings += diagnostic.Level == Severity::Warning;
  }
  platform::WriteStandardOutput(script + ": " + std::to_string(errors) + " error(s), " +
                                std::to_string(warnings) + " warning(s)\n");
  return errors ? 1 : 0;
}
