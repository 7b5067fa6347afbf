// A POSIX process always has the standard streams its starter gave it.
#include "system/platform/standard_streams.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

namespace {

void Write(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  // Flushed at once, so the text does not sit in the stdio buffer, where a crash would lose it.
  std::fflush(stream);
}

}  // namespace

void ConnectStandardStreams() {}

void WriteStandardOutput(const std::string& text) { Write(stdout, text); }

void WriteStandardError(const std::string& text) { Write(stderr, text); }

bool StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

// Compares device numbers, not names: another device node with the null device's number counts
// too, while a pipe, a regular file or a closed descriptor gives false.
bool StandardOutputDiscarded() {
  struct stat output, null;
  return fstat(STDOUT_FILENO, &output) == 0 && S_ISCHR(output.st_mode) &&
         stat("/dev/null", &null) == 0 && output.st_rdev == null.st_rdev;
}

}  // namespace platform
