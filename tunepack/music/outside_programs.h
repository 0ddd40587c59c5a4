#pragma once
// Starting the decoder and the encoder and waiting for them: the real way
// (hidden programs, several at a time, waited for while the window stays
// live) or, in tests, any other.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/process/hidden_program.h"

namespace tunepack {

class ProgramRunner {
 public:
  struct Ended {
    int program;  // as Start returned it
    int exit_code;
  };

  virtual ~ProgramRunner() = default;
  // How many tracks may be converted at the same time (at least 1).
  virtual int Slots() const = 0;
  // Starts the program of the command line: an id (0 or more) for it, or
  // -1 when it cannot be started.
  virtual int Start(const std::string& command_line) = 0;
  // Waits until at least one started program has ended and returns every
  // one that has ended by then, each only once and in the order they were
  // started. Empty when none runs.
  virtual std::vector<Ended> WaitForEnds() = 0;
  // Ends every program that still runs; they are not reported. Also from
  // a handler that a wait of WaitForEnds has called: that wait then
  // returns.
  virtual void KillAll() = 0;
  // path as the started programs can open it from their command line, or
  // empty when they cannot (platform/process/argument_path.h). A runner
  // whose programs take any path gives it back unchanged.
  virtual std::string ArgumentPath(const std::string& path) const { return path; }
};

class HiddenProgramRunner : public ProgramRunner {
 public:
  // slots 0: one per processor this program may use.
  explicit HiddenProgramRunner(int slots = 0);
  ~HiddenProgramRunner() override;

  int Slots() const override { return slots_; }
  int Start(const std::string& command_line) override;
  std::vector<Ended> WaitForEnds() override;
  void KillAll() override;
  std::string ArgumentPath(const std::string& path) const override;

 private:
  int slots_;
  int next_id_ = 0;
  std::map<int, std::unique_ptr<platform::HiddenProgram>> running_;
  // Programs ended by KillAll, kept until no wait can still look at them.
  std::vector<std::unique_ptr<platform::HiddenProgram>> killed_;
};

}  // namespace tunepack
