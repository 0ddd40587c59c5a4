#include "platform/file_io/whole_file.h"

#include <windows.h>

#include "platform/file_io/win_file_windows.h"
#include "platform/text/utf16_windows.h"

namespace platform {

int ReadWholeFile(const std::string& path, std::string& content) {
  WinHandle file(::CreateFileW(Utf8ToUtf16(path).c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return static_cast<int>(::GetLastError());
  content.clear();
  char buffer[65536];
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr)) {
      return static_cast<int>(::GetLastError());
    }
    if (n == 0) break;
    content.append(buffer, n);
  }
  return 0;
}

}  // namespace platform
