#pragma once
// Finding a program named without a folder: first the folder of the running
// program, then the current folder, then the folders of the search path
// (PATH). A name that holds a folder is taken as it is. Only an executable
// regular file counts.
#include <string>

namespace platform {

// The path of the program to start, or empty when none is found.
std::string FindProgram(const std::string& name);

}  // namespace platform
