#pragma once
// What tests and benchmarks put in place of the running program's own
// folder and path (platform/file_io/program_folder.h). The program never
// calls these: its folder is always the real one.
#include <string>

namespace platform {

// Makes ProgramFolder() answer with the given folder (which must end in a
// separator); an empty text goes back to the real one.
void SetProgramFolderForTesting(const std::string& folder);

// Reads the program's own path from this link instead of the system's one;
// an empty text goes back to it.
void SetProgramLinkForTesting(const std::string& link);

}  // namespace platform
