#include "platform/process/hidden_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/app/application.h"
#include "platform/process/command_line.h"
#include "platform/process/program_search.h"

extern char** environ;

namespace platform {
namespace {

// How long one sleep between rounds of window messages may last.
constexpr int kMessageSliceMs = 10;

#ifndef CLOSE_RANGE_CLOEXEC
#define CLOSE_RANGE_CLOEXEC (1U << 2)
#endif

int OpenPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

// Starts the program; returns its id, or -1 when it could not be started.
pid_t Start(const std::string& path, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return -1;
  }
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
      ::dup2(null, 0);
      ::dup2(null, 1);
      ::dup2(null, 2);
      if (null > 2) ::close(null);
    }
    ::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(path.c_str(), argv.data(), environ);
    const int err = errno;
    [[maybe_unused]] ssize_t n = ::write(report[1], &err, sizeof err);
    ::_exit(127);
  }
  ::close(report[1]);
  int err = 0;
  ssize_t n;
  do {
    n = ::read(report[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  if (n > 0) {  // exec failed: the child reported why and ended
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return -1;
  }
  return pid;
}

int Wait(pid_t pid) {
  const int pidfd = OpenPidFd(pid);
  int status = 0;
  int code = 1;
  for (;;) {
    Application().ProcessMessages();
    if (pidfd >= 0) {
      struct pollfd p {pidfd, POLLIN, 0};
      ::poll(&p, 1, kMessageSliceMs);
    } else {
      struct timespec slice {0, 2 * 1000 * 1000};
      ::nanosleep(&slice, nullptr);
    }
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      code = ExitCodeOf(status);
      break;
    }
    if (r < 0 && errno != EINTR) break;  // the question failed: the wait ends
  }
  if (pidfd >= 0) ::close(pidfd);
  return code;
}

}  // namespace

ProgramResult RunHiddenAndWait(const std::string& command_line) {
  ProgramResult result;
  const std::vector<std::string> args = SplitCommandLine(command_line);
  if (args.empty()) return result;
  const std::string path = FindProgram(args.front());
  if (path.empty()) return result;
  const pid_t pid = Start(path, args);
  if (pid < 0) return result;
  result.started = true;
  result.exit_code = Wait(pid);
  return result;
}

}  // namespace platform
