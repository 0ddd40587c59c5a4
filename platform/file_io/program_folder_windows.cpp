#include "platform/file_io/program_folder.h"

#include <windows.h>

#include <vector>

#include "platform/file_io/file_access.h"
#include "platform/text/utf16_windows.h"

namespace platform {
namespace {
std::string& Override() {
  static std::string folder;
  return folder;
}
}  // namespace

std::string ProgramFolder() {
  if (!Override().empty()) return Override();
  // A path longer than the buffer is cut and the call says so: grow it.
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return std::string();
    if (n < buffer.size()) return ExtractFilePath(Utf16ToUtf8(std::wstring_view(buffer.data(), n)));
    if (buffer.size() >= 32768) return std::string();
    buffer.resize(buffer.size() * 2);
  }
}

void SetProgramFolderForTesting(const std::string& folder) { Override() = folder; }

}  // namespace platform
