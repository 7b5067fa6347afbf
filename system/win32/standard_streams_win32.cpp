// The standard streams of a window-subsystem executable. Windows gives such a program no console:
// started from one without redirection, it has no standard handles, or ones that lead nowhere.
// The streams are written through the handles directly, not through the C runtime, whose streams
// were fixed when the process started.
#include <windows.h>

#include "system/platform/standard_streams.h"
#include "system/win32/wide_text.h"

namespace platform {

namespace {

// True when the standard handle `which` leads somewhere: a file, a pipe, a device or a console.
bool Connected(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void Write(DWORD which, const std::string& text) {
  std::string lines;
  lines.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  const HANDLE handle = GetStdHandle(which);
  DWORD written = 0;
  // A console shows characters, written to it as such; a file or a pipe gets the UTF-8 bytes.
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    const WideText wide = Wide(lines);
    for (size_t at = 0; at < wide.size(); at += written)
      if (!WriteConsoleW(handle, wide.c_str() + at, static_cast<DWORD>(wide.size() - at), &written,
                         nullptr) ||
          written == 0)
        return;
    return;
  }
  for (size_t at = 0; at < lines.size(); at += written)
    if (!WriteFile(handle, lines.data() + at, static_cast<DWORD>(lines.size() - at), &written,
                   nullptr) ||
        written == 0)
      return;
}

}  // namespace

void ConnectStandardStreams() {
  const bool output = Connected(STD_OUTPUT_HANDLE);
  const bool error = Connected(STD_ERROR_HANDLE);
  if (output && error) return;
  // Fails, harmlessly, when there is no such console or the process has one already.
  AttachConsole(ATTACH_PARENT_PROCESS);
  const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                     0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return;
  if (!output) SetStdHandle(STD_OUTPUT_HANDLE, console);
  if (!error) SetStdHandle(STD_ERROR_HANDLE, console);
}

void WriteStandardOutput(const std::string& text) { Write(STD_OUTPUT_HANDLE, text); }

void WriteStandardError(const std::string& text) { Write(STD_ERROR_HANDLE, text); }

bool StandardOutputIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

// Windows tells the null device from a serial port or a printer only through the native layer's
// device queries, which this program does not use: its output is always written.
bool StandardOutputDiscarded() { return false; }

}  // namespace platform
