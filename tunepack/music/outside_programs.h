#pragma once
// Starting the decoder and the encoder: the real way (hidden, waiting while
// the window stays live) or, in tests, any other.
#include <string>

#include "platform/process/hidden_program.h"

namespace tunepack {

class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;
  virtual platform::ProgramResult Run(const std::string& command_line) = 0;
};

class HiddenProgramRunner : public ProgramRunner {
 public:
  platform::ProgramResult Run(const std::string& command_line) override {
    return platform::RunHiddenAndWait(command_line);
  }
};

}  // namespace tunepack
