#include "platform/process/hidden_program.h"

#include <vector>

#include "platform/app/application.h"

namespace platform {

bool WaitForAnyEnd(std::span<HiddenProgram* const> programs) {
  std::vector<HiddenProgram*> running;
  for (;;) {
    bool ended = false;
    running.clear();
    for (HiddenProgram* p : programs) {
      if (!p->Running()) continue;
      if (p->HasEnded()) {
        ended = true;
      } else {
        running.push_back(p);
      }
    }
    if (ended) return true;
    if (running.empty()) return false;

    Application().ProcessMessages();
    HiddenProgram::SleepUntilOneEnds(running);
  }
}

ProgramResult RunHiddenAndWait(const std::string& command_line) {
  ProgramResult result;
  HiddenProgram program;
  if (!program.Start(command_line)) return result;
  result.started = true;
  HiddenProgram* const list[] = {&program};
  while (program.Running()) WaitForAnyEnd(list);
  result.exit_code = program.ExitCode();
  return result;
}

}  // namespace platform
