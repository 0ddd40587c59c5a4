// Outside programs on Windows: a process started hidden, in a job object of
// its own that ends it, and everything it starts, when the job's handle is
// closed — by Kill, by the destructor, or by the system when this program
// ends in any way.
#include <windows.h>

#include <vector>

#include "platform/process/command_line.h"
#include "platform/process/hidden_program.h"
#include "platform/process/program_search.h"
#include "platform/text/utf16_windows.h"

namespace platform {

struct HiddenProgram::State {
  HANDLE process = nullptr;  // nullptr: never started
  HANDLE job = nullptr;      // nullptr: the system gave none
  bool running = false;
  int exit_code = 0;
};

namespace {

// The longest sleep between rounds of window messages. A new message or
// the end of a program wakes the wait at once; the slice only bounds a
// wake-up the message queue might not give.
constexpr DWORD kMessageSliceMs = 250;

// The exit code a killed program is given.
constexpr UINT kKilledCode = 1;

HANDLE KillingJob() {
  HANDLE job = ::CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    ::CloseHandle(job);
    return nullptr;
  }
  return job;
}

void Ended(HiddenProgram::State& s, int code) {
  s.running = false;
  s.exit_code = code;
}

// Whether the program has ended, without waiting.
bool Check(HiddenProgram::State& s) {
  if (!s.running) return false;
  // The handle first: asked the other way round, a program that ends
  // between the two questions would seem to end with STILL_ACTIVE (259),
  // which may also be a real exit code.
  if (::WaitForSingleObject(s.process, 0) == WAIT_TIMEOUT) return false;
  DWORD code = 0;
  if (!::GetExitCodeProcess(s.process, &code)) code = 1;  // the question fails: the wait ends
  Ended(s, static_cast<int>(code));
  return true;
}

}  // namespace

HiddenProgram::HiddenProgram() : state_(std::make_unique<State>()) {}

HiddenProgram::~HiddenProgram() {
  Kill();
  if (state_->job != nullptr) ::CloseHandle(state_->job);
  if (state_->process != nullptr) ::CloseHandle(state_->process);
}

bool HiddenProgram::Start(const std::string& command_line) {
  if (state_->process != nullptr) return false;
  const std::vector<std::string> args = SplitCommandLine(command_line);
  if (args.empty()) return false;
  // The program is looked up in the order the system uses for a name
  // without a folder, but from our own program folder (which tests may
  // move); the program then gets the command line exactly as built.
  const std::string path = FindProgram(args.front());
  if (path.empty()) return false;
  const std::wstring application = Utf8ToUtf16(path);
  std::wstring line = Utf8ToUtf16(command_line);  // CreateProcessW may write into it

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION info{};
  // Suspended until it is in its job, so that nothing it starts escapes;
  // a console program gets no console window at all.
  const DWORD flags = CREATE_SUSPENDED | CREATE_NO_WINDOW;
  if (!::CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                        &startup, &info)) {
    return false;
  }
  state_->job = KillingJob();
  if (state_->job != nullptr && !::AssignProcessToJobObject(state_->job, info.hProcess)) {
    ::CloseHandle(state_->job);  // it still runs, ended by Kill on its own
    state_->job = nullptr;
  }
  ::ResumeThread(info.hThread);
  ::CloseHandle(info.hThread);
  state_->process = info.hProcess;
  state_->running = true;
  return true;
}

bool HiddenProgram::Running() const { return state_->running; }

bool HiddenProgram::HasEnded() { return Check(*state_); }

int HiddenProgram::ExitCode() const { return state_->exit_code; }

void HiddenProgram::Kill() {
  State& s = *state_;
  if (!s.running) return;
  if (s.job != nullptr) {
    ::TerminateJobObject(s.job, kKilledCode);
  } else {
    ::TerminateProcess(s.process, kKilledCode);
  }
  ::WaitForSingleObject(s.process, INFINITE);
  DWORD code = kKilledCode;
  ::GetExitCodeProcess(s.process, &code);
  Ended(s, static_cast<int>(code));
}

void HiddenProgram::SleepUntilOneEnds(std::span<HiddenProgram* const> running) {
  std::vector<HANDLE> handles;
  for (HiddenProgram* p : running)
    if (p->Running()) handles.push_back(p->state_->process);
  // One wait takes at most this many handles besides the message queue;
  // the others are looked at after each slice.
  const DWORD most = MAXIMUM_WAIT_OBJECTS - 1;
  const DWORD count = handles.size() < most ? static_cast<DWORD>(handles.size()) : most;
  ::MsgWaitForMultipleObjects(count, handles.data(), FALSE, kMessageSliceMs, QS_ALLINPUT);
}

}  // namespace platform
