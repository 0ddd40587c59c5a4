#pragma once
// The program folder: the folder of the running program file, with its
// trailing separator. Every tool builds the paths of its own files on it.
#include <string>

namespace platform {

std::string ProgramFolder();

// For tests: makes ProgramFolder() answer with the given folder (which must
// end in a separator); an empty text goes back to the real one.
void SetProgramFolderForTesting(const std::string& folder);

}  // namespace platform
