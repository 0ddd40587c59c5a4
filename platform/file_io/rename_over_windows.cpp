#include "platform/file_io/rename_over_windows.h"

#include <windows.h>

namespace platform {
namespace {

constexpr ULONGLONG kPatienceMs = 2000;
constexpr DWORD kPauseMs = 50;

}  // namespace

unsigned long RenameOver(const std::wstring& temp, const std::wstring& target) {
  const ULONGLONG until = ::GetTickCount64() + kPatienceMs;
  for (;;) {
    if (::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    const DWORD err = ::GetLastError();
    if ((err != ERROR_SHARING_VIOLATION && err != ERROR_ACCESS_DENIED) || ::GetTickCount64() >= until) return err;
    ::Sleep(kPauseMs);
  }
}

}  // namespace platform
