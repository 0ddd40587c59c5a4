#include "platform/file_io/whole_file.h"

#include <windows.h>

#include "platform/file_io/file_access.h"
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

int ReplaceFileWhole(const std::string& path, std::string_view data) {
  if (const int err = CheckReplaceable(path)) return err;
  const std::wstring target = WriteTarget(path);

  TempBeside temp = CreateTempBeside(target);
  WinHandle file(temp.handle);
  if (!file.Valid()) return static_cast<int>(temp.error);
  auto fail = [&](unsigned long err) {
    file.Close();
    ::DeleteFileW(temp.name.c_str());
    return static_cast<int>(err);
  };
  if (const unsigned long err = WriteAll(file.get(), data.data(), data.size())) return fail(err);
  if (!::FlushFileBuffers(file.get())) return fail(::GetLastError());
  if (const unsigned long err = file.Close()) return fail(err);
  if (!::MoveFileExW(temp.name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return fail(::GetLastError());
  }
  return 0;
}

}  // namespace platform
