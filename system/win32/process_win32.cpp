// Starting programs through CreateProcessW.
#include <windows.h>
#include <shellapi.h>

#include "base/quoted_argument.h"
#include "system/platform/processes.h"
#include "system/win32/wide_text.h"

namespace platform {

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                  bool wait) {
  std::string commandLine = QuotedArgument(program);
  for (const std::string& argument : arguments) commandLine += " " + QuotedArgument(argument);
  // CreateProcessW may write into the command line, so it gets a buffer of its own.
  WideText wideLine = Wide(commandLine);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(Wide(program).c_str(), wideLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process))
    return false;
  if (wait) WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool ShellOpen(const std::string& file, const std::string& parameters, const std::string& folder) {
  const WideText wideFolder = Wide(folder);
  HINSTANCE result =
      ShellExecuteW(nullptr, L"open", Wide(file).c_str(), Wide(parameters).c_str(),
                    folder.empty() ? nullptr : wideFolder.c_str(), SW_SHOWNORMAL);
  const INT_PTR code = reinterpret_cast<INT_PTR>(result);
  // The shell's own codes up to 32 share their numbers with the Windows errors they stand for
  // (file and path not found, access denied, ...).
  if (code <= 32) SetLastError(code > 0 ? static_cast<DWORD>(code) : ERROR_NOT_ENOUGH_MEMORY);
  return code > 32;
}

uint32_t CurrentProcessId() { return GetCurrentProcessId(); }

bool ProcessRunning(uint32_t id) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
  // One that runs as another user may be closed to us: it runs all the same.
  if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
}

}  // namespace platform
