#include "platform/file_io/program_path.h"

#include <windows.h>

#include <vector>

#include "platform/file_io/file_access.h"
#include "platform/text/utf16_windows.h"

// On Windows the program's own path comes from GetModuleFileNameW. A stand-in
// is a file that takes the program file's place: a missing one is the
// failure the system would report.

namespace platform {
namespace {

int ProgramPath(const std::string& stand_in, std::string& path) {
  if (!stand_in.empty()) {
    if (::GetFileAttributesW(Utf8ToUtf16(stand_in).c_str()) == INVALID_FILE_ATTRIBUTES) {
      return static_cast<int>(::GetLastError());
    }
    path = stand_in;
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

}  // namespace

int SystemProgramFolder(const std::string& stand_in, std::string& folder) {
  std::string path;
  if (const int err = ProgramPath(stand_in, path)) return err;
  folder = ExtractFilePath(path);
  return folder.empty() ? ERROR_PATH_NOT_FOUND : 0;
}

}  // namespace platform
