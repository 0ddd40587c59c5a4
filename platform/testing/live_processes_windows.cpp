#include <windows.h>

#include <filesystem>
#include <fstream>

#include "platform/testing/live_processes.h"
#include "platform/testing/native_path.h"
#include "platform/text/utf16_windows.h"

namespace platform::testing {
namespace {

// Whether the process still runs, waiting up to ms for it to end.
bool Alive(int pid, DWORD ms) {
  HANDLE h = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  if (h == nullptr) return false;  // gone, its id no longer known
  const bool alive = ::WaitForSingleObject(h, ms) == WAIT_TIMEOUT;
  ::CloseHandle(h);
  return alive;
}

}  // namespace

std::vector<int> LiveProcesses(const std::string& pid_file) {
  std::vector<int> pids;
  {
    std::ifstream in(NativePath(pid_file));
    for (int pid; in >> pid;) pids.push_back(pid);
  }
  std::vector<int> live;
  DWORD left = 2000;  // shared by all: 2 s in all for the ones just killed
  for (const int pid : pids) {
    const ULONGLONG start = ::GetTickCount64();
    if (Alive(pid, left)) live.push_back(pid);
    const ULONGLONG spent = ::GetTickCount64() - start;
    left = spent >= left ? 0 : left - static_cast<DWORD>(spent);
  }
  return live;
}

}  // namespace platform::testing
