#pragma once
// Outside programs run without a window, several at a time if need be,
// waited for while the application keeps processing its window messages.
//
// The program is the first word of the command line (see command_line.h),
// found as program_search.h says; the other words are its arguments, as
// they are. It inherits the environment and the current folder, and no
// open file of this program; its input, output and error output are the
// null device, so nothing of it is seen. It is ended, with every program
// it started in turn, when it is killed and when its HiddenProgram goes;
// what it started and left running is ended when the program itself ends
// (on Windows when its HiddenProgram goes). When this program dies the
// program is ended too (on Windows with what it started).
//
// The waits sleep on the programs themselves between rounds of pending
// messages, so they take no processor time of their own and notice an end
// at once.
#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace platform {

class HiddenProgram {
 public:
  HiddenProgram();
  ~HiddenProgram();  // ends the program if it still runs
  HiddenProgram(const HiddenProgram&) = delete;
  HiddenProgram& operator=(const HiddenProgram&) = delete;

  // Starts the program of the command line. False when it is not found or
  // the system cannot start it; also when this object has started one
  // already.
  bool Start(const std::string& command_line);

  // Started and not yet seen to end. The end is seen by the waits below
  // and by HasEnded.
  bool Running() const;
  // Asks, without waiting, whether a running program has ended.
  bool HasEnded();
  // Its exit code once it has ended; 128 + the signal when one ended it.
  int ExitCode() const;

  // Ends a running program (and what it started) and waits until it is
  // gone. Nothing happens when it runs no more.
  void Kill();

  struct State;  // the system's handles, in the implementation

 private:
  std::unique_ptr<State> state_;
  // Sleeps on the programs of running that still run until one of them
  // ends, a window message comes or a short slice is over (the system's
  // part of WaitForAnyEnd).
  static void SleepUntilOneEnds(std::span<HiddenProgram* const> running);
  friend bool WaitForAnyEnd(std::span<HiddenProgram* const> programs);
};

// Waits until at least one of the running programs among programs has
// ended, processing the application's pending window messages meanwhile
// (never busily). On return every program of the list that has ended by
// then is seen as ended. False at once when none of them runs.
bool WaitForAnyEnd(std::span<HiddenProgram* const> programs);

// One program started and waited for.
struct ProgramResult {
  bool started = false;  // false: not found, or the system could not start it
  int exit_code = 0;
};
ProgramResult RunHiddenAndWait(const std::string& command_line);

}  // namespace platform
