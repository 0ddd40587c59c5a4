#pragma once
// Running an outside program without a window and waiting for its end while
// the application keeps processing its window messages.
//
// The program is the first word of the command line (see command_line.h),
// found as program_search.h says; the other words are its arguments, as
// they are. It inherits the environment and the current folder; its input,
// output and error output are the null device, so nothing of it is seen.
// It is stopped if this program dies before it ends.
//
// The wait sleeps on the child's process descriptor between rounds of
// pending messages, so it takes no processor time of its own and notices the
// end at once.
#include <string>

namespace platform {

struct ProgramResult {
  bool started = false;  // false: not found, or the system could not start it
  int exit_code = 0;     // its exit code; 128 + the signal when one ended it
};

ProgramResult RunHiddenAndWait(const std::string& command_line);

}  // namespace platform
