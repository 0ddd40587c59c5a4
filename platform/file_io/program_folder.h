#pragma once
// The program folder: the folder of the running program file, with its
// trailing separator. Every tool builds the paths of its own files on it.
//
// When the program's own path cannot be read, there is no program folder:
// it never falls back on the current folder, which would make a tool read
// and write another folder's files. The start-up checks this first and
// ends the tool.
#include <functional>
#include <optional>
#include <string>

#include "platform/errors/errors.h"

namespace platform {

// "Cannot find the program folder: cause" (1251 text).
class EProgramFolderError : public Exception {
  using Exception::Exception;
};

// The program folder, or nothing when the program's own path cannot be read.
std::optional<std::string> FindProgramFolder();

// The program folder; raises EProgramFolderError when there is none.
std::string ProgramFolder();

// The start-up check, for every tool's start-up: true when the program
// folder is found. Otherwise writes to stderr that the tool named by title
// (1251) cannot find its own folder and will not start, hands the same
// text (1251) to tell when one is given (a windowed program has no error
// output to be seen), and returns false; the start-up then ends with a
// non-zero exit code.
bool CheckProgramFolderAtStart(const std::string& title,
                               const std::function<void(const std::string& text)>& tell = {});

// For tests: makes ProgramFolder() answer with the given folder (which must
// end in a separator); an empty text goes back to the real one.
void SetProgramFolderForTesting(const std::string& folder);

// For tests: reads the program's own path from this link instead of the
// system's one; an empty text goes back to it.
void SetProgramLinkForTesting(const std::string& link);

}  // namespace platform
