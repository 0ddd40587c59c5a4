#pragma once
// Whether processes that a test's programs named are gone: for tests that
// check that no outside program is left running.
#include <string>
#include <vector>

namespace platform::testing {

// The processes whose ids stand in pid_file (one or more per line, blank
// separated) that still run; a process that has ended but was not yet
// reaped counts as gone. Waits up to 2 s for those just killed to go.
std::vector<int> LiveProcesses(const std::string& pid_file);

}  // namespace platform::testing
