#include "platform/file_io/program_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/file_io/file_access.h"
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

// The program folder into folder; 0, or the errno value of the failure.
int ReadProgramFolder(std::string& folder) {
  if (!Override().folder.empty()) {
    folder = Override().folder;
    return 0;
  }
  const std::string link = Override().link.empty() ? "/proc/self/exe" : Override().link;
  std::vector<char> buffer(4096);
  const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size() - 1);
  if (n < 0) return errno;
  folder = ExtractFilePath(std::string(buffer.data(), static_cast<size_t>(n)));
  return folder.empty() ? ENOENT : 0;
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

bool CheckProgramFolderAtStart(const std::string& title) {
  std::string folder;
  const int err = ReadProgramFolder(folder);
  if (err == 0) return true;
  std::fprintf(stderr,
               "%s: %s.\n"
               "Its settings and files live next to the program; without that folder it "
               "does not start.\n",
               Cp1251ToUtf8(title).c_str(), Cp1251ToUtf8(CannotFindText(err)).c_str());
  return false;
}

void SetProgramFolderForTesting(const std::string& folder) { Override().folder = folder; }
void SetProgramLinkForTesting(const std::string& link) { Override().link = link; }

}  // namespace platform
