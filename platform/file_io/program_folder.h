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

// Tests put another folder or path in place of the real ones through
// platform/testing/program_folder_override.h.

}  // namespace platform
