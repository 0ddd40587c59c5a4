#include "platform/file_io/program_folder.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "platform/file_io/file_access.h"
#include "platform/file_io/sys_error.h"
#include "platform/text/cp1251.h"
#include "platform/text/utf16_windows.h"

// On Windows the program's own path comes from GetModuleFileNameW. For
// tests, SetProgramLinkForTesting names a file that stands for the program
// file instead: its folder is the program folder, and a missing one is the
// failure the system would report.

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

// The program's own path; 0, or the Windows error code of the failure.
int ReadProgramPath(std::string& path) {
  if (!Override().link.empty()) {
    if (::GetFileAttributesW(Utf8ToUtf16(Override().link).c_str()) == INVALID_FILE_ATTRIBUTES) {
      return static_cast<int>(::GetLastError());
    }
    path = Override().link;
    return 0;
  }
  // A path longer than the buffer is cut and the call says so: grow it.
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return static_cast<int>(::GetLastError());
    if (n < buffer.size()) {
      path = Utf16ToUtf8(std::wstring_view(buffer.data(), n));
      return 0;
    }
    if (buffer.size() >= 32768) return ERROR_INSUFFICIENT_BUFFER;
    buffer.resize(buffer.size() * 2);
  }
}

int ReadProgramFolder(std::string& folder) {
  if (!Override().folder.empty()) {
    folder = Override().folder;
    return 0;
  }
  std::string path;
  if (const int err = ReadProgramPath(path)) return err;
  folder = ExtractFilePath(path);
  return folder.empty() ? ERROR_PATH_NOT_FOUND : 0;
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
