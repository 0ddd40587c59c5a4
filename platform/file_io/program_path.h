#pragma once
// The system's side of the program folder (program_folder.h): the folder of
// the running program file, asked of the system.
#include <string>

namespace platform {

// The folder of the running program file, with its trailing separator, into
// folder. A non-empty stand_in (tests) names a link, or on Windows a file,
// that stands for the program file. Returns 0, or the system's error code.
int SystemProgramFolder(const std::string& stand_in, std::string& folder);

}  // namespace platform
