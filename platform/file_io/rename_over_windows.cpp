#include "platform/file_io/rename_over_windows.h"

#include <windows.h>

#include <cstddef>
#include <vector>

namespace platform {
namespace {

constexpr ULONGLONG kPatienceMs = 2000;
constexpr DWORD kPauseMs = 50;

}  // namespace

unsigned long RenameOver(void* temp, const std::wstring& target) {
  // FILE_RENAME_INFO ends in the new name, without its terminating zero
  // counted in FileNameLength.
  const size_t name_bytes = target.size() * sizeof(wchar_t);
  std::vector<std::byte> buffer(offsetof(FILE_RENAME_INFO, FileName) + name_bytes + sizeof(wchar_t));
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  info->ReplaceIfExists = TRUE;
  info->RootDirectory = nullptr;
  info->FileNameLength = static_cast<DWORD>(name_bytes);
  target.copy(info->FileName, target.size());
  info->FileName[target.size()] = L'\0';

  const ULONGLONG until = ::GetTickCount64() + kPatienceMs;
  for (;;) {
    if (::SetFileInformationByHandle(temp, FileRenameInfo, info, static_cast<DWORD>(buffer.size()))) return 0;
    const DWORD err = ::GetLastError();
    if ((err != ERROR_SHARING_VIOLATION && err != ERROR_ACCESS_DENIED) || ::GetTickCount64() >= until) return err;
    ::Sleep(kPauseMs);
  }
}

}  // namespace platform
