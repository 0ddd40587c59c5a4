#include "platform/file_io/program_folder.h"

#include <cstdio>

#include "platform/file_io/program_path.h"
#include "platform/file_io/sys_error.h"
#include "platform/text/cp1251.h"

namespace platform {
namespace {

struct Overrides {
  std::string folder;
  std::string link;
};
Overrides& Override() {
  static Overrides overrides;
  return overrides;
}

// The program folder into folder; 0, or the system's error code.
int ReadProgramFolder(std::string& folder) {
  if (!Override().folder.empty()) {
    folder = Override().folder;
    return 0;
  }
  return SystemProgramFolder(Override().link, folder);
}

std::string CannotFindText(int error) {
  return "Cannot find the program folder: " + SysErrorMessage(error);
}

}  // namespace

std::optional<std::string> FindProgramFolder() {
  std::string folder;
  if (ReadProgramFolder(folder) != 0) return std::nullopt;
  return folder;
}

std::string ProgramFolder() {
  std::string folder;
  if (const int err = ReadProgramFolder(folder)) throw EProgramFolderError(CannotFindText(err));
  return folder;
}

bool CheckProgramFolderAtStart(const std::string& title,
                               const std::function<void(const std::string& text)>& tell) {
  std::string folder;
  const int err = ReadProgramFolder(folder);
  if (err == 0) return true;
  const std::string text = CannotFindText(err) +
                           ".\nIts settings and files live next to the program; without that folder "
                           "it does not start.";
  std::fprintf(stderr, "%s: %s\n", Cp1251ToUtf8(title).c_str(), Cp1251ToUtf8(text).c_str());
  if (tell) tell(text);
  return false;
}

void SetProgramFolderForTesting(const std::string& folder) { Override().folder = folder; }
void SetProgramLinkForTesting(const std::string& link) { Override().link = link; }

}  // namespace platform
