#include "platform/process/hidden_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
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

// How long one sleep between rounds of window messages may last: 25 rounds
// a second keep the window live (repaints, clicks, a close request), and
// waking that seldom costs next to no processor time. The end of the
// program wakes the wait at once whatever the slice.
constexpr int kMessageSliceMs = 40;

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

// What the child needs, prepared before it exists: it shares this
// process's memory until it has started the program, so it must not
// allocate. It reports a failed start through error.
struct ChildStart {
  const char* path;
  char* const* argv;
  sigset_t mask;  // the signal mask to start the program with
  int error;
};

int ChildMain(void* data) {
  auto* start = static_cast<ChildStart*>(data);
  // Ends with this process, so that no outside program is left behind.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Handlers of this process must not run in the child.
  for (int sig = 1; sig < NSIG; ++sig) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN && old.sa_handler != SIG_DFL) {
      struct sigaction dfl {};
      dfl.sa_handler = SIG_DFL;
      ::sigaction(sig, &dfl, nullptr);
    }
  }
  const int null = ::open("/dev/null", O_RDWR);
  if (null >= 0) {
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (null > 2) ::close(null);
  }
  ::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC);
  ::sigprocmask(SIG_SETMASK, &start->mask, nullptr);
  ::execve(start->path, start->argv, environ);
  start->error = errno ? errno : ENOEXEC;
  ::_exit(127);
}

// Starts the program; returns its id, or -1 when it could not be started.
// The child shares this process's memory and this process waits until it
// has started the program (as posix_spawn does), so no memory is copied.
pid_t Start(const std::string& path, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  constexpr size_t kStackSize = 64 * 1024;
  void* stack = ::mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK,
                       -1, 0);
  if (stack == MAP_FAILED) return -1;

  ChildStart start{path.c_str(), argv.data(), {}, 0};
  sigset_t all;
  ::sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &start.mask);
  const pid_t pid = ::clone(ChildMain, static_cast<char*>(stack) + kStackSize,
                            CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
  ::pthread_sigmask(SIG_SETMASK, &start.mask, nullptr);
  ::munmap(stack, kStackSize);
  if (pid < 0) return -1;
  if (start.error != 0) {  // exec failed: the child has ended already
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
      // Sleeps until the program ends or the slice is over; only then is
      // it asked about, so a round without news costs one call.
      struct pollfd p {pidfd, POLLIN, 0};
      const int ready = ::poll(&p, 1, kMessageSliceMs);
      if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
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
