#include "platform/testing/live_processes.h"

#include <time.h>

#include <fstream>

namespace platform::testing {
namespace {

bool Alive(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // The state follows the name, which stands between parentheses.
  const size_t paren = line.rfind(')');
  return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] != 'Z' &&
         line[paren + 2] != 'X';
}

}  // namespace

std::vector<int> LiveProcesses(const std::string& pid_file) {
  std::vector<int> pids;
  {
    std::ifstream in(pid_file);
    for (int pid; in >> pid;) pids.push_back(pid);
  }
  std::vector<int> live;
  for (int round = 0; round < 200; ++round) {
    live.clear();
    for (const int pid : pids) {
      if (Alive(pid)) live.push_back(pid);
    }
    if (live.empty()) break;
    struct timespec pause {0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
  return live;
}

}  // namespace platform::testing
