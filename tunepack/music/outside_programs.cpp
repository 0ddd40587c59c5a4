#include "tunepack/music/outside_programs.h"

#include "platform/process/argument_path.h"
#include "platform/process/processors.h"

namespace tunepack {

HiddenProgramRunner::HiddenProgramRunner(int slots)
    : slots_(slots > 0 ? slots : platform::ProcessorCount()) {}

HiddenProgramRunner::~HiddenProgramRunner() { KillAll(); }

int HiddenProgramRunner::Start(const std::string& command_line) {
  killed_.clear();
  auto program = std::make_unique<platform::HiddenProgram>();
  if (!program->Start(command_line)) return -1;
  const int id = next_id_++;
  running_.emplace(id, std::move(program));
  return id;
}

std::vector<ProgramRunner::Ended> HiddenProgramRunner::WaitForEnds() {
  killed_.clear();
  std::vector<platform::HiddenProgram*> list;
  for (auto& [id, program] : running_) list.push_back(program.get());
  std::vector<Ended> ended;
  if (!platform::WaitForAnyEnd(list)) return ended;
  for (auto it = running_.begin(); it != running_.end();) {
    if (it->second->Running()) {
      ++it;
      continue;
    }
    ended.push_back({it->first, it->second->ExitCode()});
    it = running_.erase(it);
  }
  return ended;
}

void HiddenProgramRunner::KillAll() {
  // A wait may hold the programs still (KillAll called from a handler it
  // ran): they are ended now and destroyed later.
  for (auto& [id, program] : running_) {
    program->Kill();
    killed_.push_back(std::move(program));
  }
  running_.clear();
}

std::string HiddenProgramRunner::ArgumentPath(const std::string& path) const {
  return platform::ArgumentPath(path);
}

}  // namespace tunepack
