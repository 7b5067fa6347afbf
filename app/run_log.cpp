#include "app/run_log.h"

#include <ctime>

#include "base/quoted_argument.h"
#include "base/text.h"
#include "base/version.h"
#include "frontends/headless/transcript.h"
#include "system/file_operations.h"

namespace {

std::string NowInUtc() {
  const std::time_t now = std::time(nullptr);
  char text[32] = "";
  // The process has one thread here, so the shared result of gmtime is safe.
  if (const std::tm* utc = std::gmtime(&now))
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", utc);
  return text;
}

}  // namespace

std::string CommandLineText(const std::vector<std::string>& commandLine) {
  std::string text;
  for (const std::string& argument : commandLine)
    text += (text.empty() ? "" : " ") + QuotedArgument(argument);
  return text;
}

std::unique_ptr<RunLog> RunLog::Open(const std::string& path,
                                     const std::vector<std::string>& commandLine, std::string& why) {
  platform::OpenFilePtr file = platform::OpenForAppending(path);
  // A log folder that deployment scripts name is often made for the first product they deploy.
  if (!file) {
    std::string folder = path;
    for (char& c : folder)
      if (c == '/') c = '\\';
    if (CreateFolderPath(FolderPart(folder))) file = platform::OpenForAppending(path);
  }
  const std::string started = TranscriptLine(
      "started", {NowInUtc(), "Orvanta " ORVANTA_VERSION_TEXT, CommandLineText(commandLine)});
  std::unique_ptr<RunLog> log(file ? new RunLog(std::move(file)) : nullptr);
  if (!log || !log->Append(started)) {
    why = "cannot write the log file " + path;
    return nullptr;
  }
  return log;
}

bool RunLog::Append(const std::string& line) {
  // One write per line: a process killed between two lines leaves whole lines.
  std::string text;
  for (char c : line) {
    if (c == '\n')
      text += platform::kTextLineEnd;
    else
      text += c;
  }
  return platform::WriteBytes(*file_, text.data(), text.size());
}
