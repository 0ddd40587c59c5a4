#include "platform/process/hidden_program.h"

namespace platform {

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
