#pragma once
// Finding a program named without a folder: first the folder of the running
// program, then the current folder, then (on Windows) the system folders,
// then the folders of the search path (PATH). A name that holds a folder is
// taken as it is. On Linux only an executable regular file counts; on
// Windows any file, with ".exe" added to a name without an extension, as
// the system's own lookup does.
#include <string>

namespace platform {

// The path of the program to start, or empty when none is found.
std::string FindProgram(const std::string& name);

}  // namespace platform
