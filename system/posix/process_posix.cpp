// Starting programs without a shell: a native program runs directly, a Windows program through
// wine, any other document through the desktop's opener.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "base/text.h"
#include "system/platform/processes.h"
#include "system/posix/host_path.h"
#include "system/posix/windows_arguments.h"

extern char** environ;

namespace platform {

namespace {

void WaitFor(pid_t child) {
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// Starts `program` with `arguments` in `folder` (empty: ours), waiting for its end with `wait`.
bool Spawn(const std::string& program, const std::vector<std::string>& arguments,
           const std::string& folder, bool wait) {
  std::string host = HostPathOf(program);
  struct stat info;
  // errno says why, as GetLastError does on Windows: a folder cannot be opened as a program.
  if (host.empty()) errno = ENOENT;
  if (host.empty() || stat(host.c_str(), &info) != 0) return false;
  if (!S_ISREG(info.st_mode)) {
    errno = EACCES;
    return false;
  }

  std::vector<std::string> argv;
  bool windowsProgram = program.size() > 4 &&
                        EqualsIgnoreCase(program.substr(program.size() - 4), ".exe");
  if (windowsProgram) {
    argv = {"wine", host};
  } else if (access(host.c_str(), X_OK) == 0) {
    argv = {host};
  } else {
    argv = {"xdg-open", host};  // a document takes no arguments
  }
  if (argv[0] != "xdg-open")
    for (const std::string& argument : arguments) argv.push_back(argument);

  std::vector<char*> pointers;
  for (std::string& argument : argv) pointers.push_back(&argument[0]);
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string hostFolder = folder.empty() ? std::string() : HostPathOf(folder);
  if (!hostFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, hostFolder.c_str());
  pid_t child;
  int failed = argv[0] == host
                   ? posix_spawn(&child, host.c_str(), &actions, nullptr, pointers.data(), environ)
                   : posix_spawnp(&child, argv[0].c_str(), &actions, nullptr, pointers.data(),
                                  environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    errno = failed;
    return false;
  }
  if (wait) {
    WaitFor(child);
  } else {
    // Someone has to collect the program's end, or it lingers as a zombie until we exit.
    std::thread(WaitFor, child).detach();
  }
  return true;
}

}  // namespace

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                  bool wait) {
  return Spawn(program, arguments, "", wait);
}

bool ShellOpen(const std::string& file, const std::string& parameters, const std::string& folder) {
  return Spawn(file, SplitWindowsArguments(parameters), folder, false);
}

uint32_t CurrentProcessId() { return static_cast<uint32_t>(getpid()); }

bool ProcessRunning(uint32_t id) {
  // A signal of 0 only asks; a process of another user answers "not permitted".
  const pid_t pid = static_cast<pid_t>(id);
  return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace platform
