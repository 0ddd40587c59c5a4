// Outside programs on Linux: a child process in a process group of its own,
// watched through its process descriptor.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/process/command_line.h"
#include "platform/process/hidden_program.h"
#include "platform/process/program_search.h"

extern char** environ;

namespace platform {

struct HiddenProgram::State {
  pid_t pid = -1;     // -1: never started
  int pidfd = -1;     // -1: the kernel gives none; the wait then polls
  bool running = false;
  int exit_code = 0;
};

namespace {

// How long one sleep between rounds of window messages may last: 25 rounds
// a second keep the window live (repaints, clicks, a close request), and
// waking that seldom costs next to no processor time. The end of a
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
  pid_t parent;   // this process
  int open_max;   // the highest descriptor number to close, plus one
  int error;
};

int ChildMain(void* data) {
  auto* start = static_cast<ChildStart*>(data);
  // Ends with this process, so that no outside program is left behind.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != start->parent) ::_exit(127);  // this process died before the request
  // A group of its own, so that a kill reaches what it starts too.
  ::setpgid(0, 0);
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
  // None of this process's open files reaches the program.
  if (::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
    for (int fd = 3; fd < start->open_max; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  ::sigprocmask(SIG_SETMASK, &start->mask, nullptr);
  ::execve(start->path, start->argv, environ);
  start->error = errno ? errno : ENOEXEC;
  ::_exit(127);
}

void Reap(pid_t pid) {
  int status;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Starts the program; returns its id, or -1 when it could not be started.
// The child shares this process's memory and this process waits until it
// has started the program (as posix_spawn does), so no memory is copied.
pid_t StartChild(const std::string& path, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  constexpr size_t kStackSize = 64 * 1024;
  void* stack = ::mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK,
                       -1, 0);
  if (stack == MAP_FAILED) return -1;

  const long open_max = ::sysconf(_SC_OPEN_MAX);
  ChildStart start{path.c_str(), argv.data(), {}, ::getpid(),
                   open_max > 0 && open_max < 65536 ? static_cast<int>(open_max) : 65536, 0};
  sigset_t all;
  ::sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &start.mask);
  const pid_t pid = ::clone(ChildMain, static_cast<char*>(stack) + kStackSize,
                            CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
  ::pthread_sigmask(SIG_SETMASK, &start.mask, nullptr);
  ::munmap(stack, kStackSize);
  if (pid < 0) return -1;
  if (start.error != 0) {  // exec failed: the child has ended already
    Reap(pid);
    return -1;
  }
  return pid;
}

void Ended(HiddenProgram::State& s, int status) {
  s.running = false;
  s.exit_code = ExitCodeOf(status);
  if (s.pidfd >= 0) ::close(s.pidfd);
  s.pidfd = -1;
}

// Whether the program has ended, without waiting. An ended program is seen
// before it is reaped, while its id still holds its process group: what it
// started and left running is ended then, so nothing of it lingers (on a
// file of the run, say) and no other process can have taken that id.
bool Check(HiddenProgram::State& s) {
  if (!s.running) return false;
  siginfo_t info{};
  int r;
  while ((r = ::waitid(P_PID, static_cast<id_t>(s.pid), &info, WEXITED | WNOHANG | WNOWAIT)) < 0 &&
         errno == EINTR) {
  }
  if (r < 0) {  // no such child any more: the question fails, the wait ends
    Ended(s, 1 << 8);
    return true;
  }
  if (info.si_pid != s.pid) return false;  // still running
  ::kill(-s.pid, SIGKILL);
  int status = 0;
  while (::waitpid(s.pid, &status, 0) < 0 && errno == EINTR) {
  }
  Ended(s, status);
  return true;
}

}  // namespace

HiddenProgram::HiddenProgram() : state_(std::make_unique<State>()) {}

HiddenProgram::~HiddenProgram() { Kill(); }

bool HiddenProgram::Start(const std::string& command_line) {
  if (state_->pid >= 0) return false;
  const std::vector<std::string> args = SplitCommandLine(command_line);
  if (args.empty()) return false;
  const std::string path = FindProgram(args.front());
  if (path.empty()) return false;
  const pid_t pid = StartChild(path, args);
  if (pid < 0) return false;
  state_->pid = pid;
  state_->pidfd = OpenPidFd(pid);
  state_->running = true;
  return true;
}

bool HiddenProgram::Running() const { return state_->running; }

bool HiddenProgram::HasEnded() { return Check(*state_); }

int HiddenProgram::ExitCode() const { return state_->exit_code; }

void HiddenProgram::Kill() {
  State& s = *state_;
  if (!s.running) return;
  // Not yet reaped, so the id still names this program and its group.
  ::kill(-s.pid, SIGKILL);
  ::kill(s.pid, SIGKILL);
  int status = 0;
  while (::waitpid(s.pid, &status, 0) < 0 && errno == EINTR) {
  }
  Ended(s, status);
}

void HiddenProgram::SleepUntilOneEnds(std::span<HiddenProgram* const> running) {
  std::vector<struct pollfd> fds;
  bool every_one = true;
  for (HiddenProgram* p : running) {
    if (!p->Running()) continue;
    if (p->state_->pidfd >= 0) {
      fds.push_back({p->state_->pidfd, POLLIN, 0});
    } else {
      every_one = false;
    }
  }
  if (every_one) {
    // Sleeps until a program ends or the slice is over.
    ::poll(fds.data(), fds.size(), kMessageSliceMs);
  } else {
    // No process descriptor to sleep on: look again a hundred times a second.
    struct timespec slice {0, 10 * 1000 * 1000};
    ::nanosleep(&slice, nullptr);
  }
}

}  // namespace platform
