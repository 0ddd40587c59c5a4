#pragma once
// Hands a launcher's arguments on to the program it stands for.
#include <string>
#include <vector>

namespace tunepack {

// Replaces this process by program (found on the search path) with args
// after the program's name. Returns only when that fails, with exit code
// 127 and a line on the error output.
int Launch(const char* program, const std::vector<std::string>& args);

}  // namespace tunepack
