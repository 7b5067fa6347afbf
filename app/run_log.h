#pragma once
// The -log file: the transcript of a run, appended to a file line by line as the run goes, so a
// deployment tool finds what happened, even after a run that was killed. Each run starts its part
// of the file with a line of its own:
//
//   started  <date and time, UTC, ISO 8601>  Orvanta <version>  <command line>
#include <memory>
#include <string>
#include <vector>

#include "system/platform/file_access.h"

class RunLog {
 public:
  // Opens the file at `path` (a Windows path, or a host one on Linux) for appending, creating it
  // and its folders when they are not there, and writes the started line for `commandLine` (the program and its
  // arguments). Empty, with `why` set, when the file cannot be opened or written.
  static std::unique_ptr<RunLog> Open(const std::string& path,
                                      const std::vector<std::string>& commandLine, std::string& why);

  // Appends one transcript line ("\n" ending it, written as the system ends text lines) at once.
  // False when it could not be written (a full disk): the run goes on all the same.
  bool Append(const std::string& line);

 private:
  explicit RunLog(platform::OpenFilePtr file) : file_(std::move(file)) {}
  platform::OpenFilePtr file_;
};

// The command line as one text, each argument that holds a blank or a quote, or is empty, quoted
// as Windows quotes it.
std::string CommandLineText(const std::vector<std::string>& commandLine);
