#include "platform/file_io/win_file_windows.h"

#include <windows.h>

#include <string>
#include <vector>

#include "platform/file_io/leftovers.h"
#include "platform/file_io/temp_name.h"
#include "platform/text/utf16_windows.h"

namespace platform {

bool WinHandle::Valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }

unsigned long WinHandle::Close() {
  if (!Valid()) return 0;
  const BOOL ok = ::CloseHandle(handle_);
  handle_ = INVALID_HANDLE_VALUE;
  return ok ? 0 : ::GetLastError();
}

std::wstring WriteTarget(const std::string& path) {
  std::wstring wide = Utf8ToUtf16(path);
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    return wide;
  }
  // A link: its final target, opened for no access at all.
  WinHandle link(::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!link.Valid()) return wide;
  std::vector<wchar_t> buffer(32768);
  const DWORD n = ::GetFinalPathNameByHandleW(link.get(), buffer.data(),
                                              static_cast<DWORD>(buffer.size()), FILE_NAME_NORMALIZED);
  if (n == 0 || n >= buffer.size()) return wide;
  return std::wstring(buffer.data(), n);
}

TempBeside CreateTempBeside(const std::wstring& target) {
  const size_t cut = target.find_last_of(L"\\/:");
  const std::wstring folder = cut == std::wstring::npos ? std::wstring() : target.substr(0, cut + 1);
  const std::string name = Utf16ToUtf8(target.substr(folder.size()));
  RemoveLeftovers(Utf16ToUtf8(folder), name);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring temp = folder + Utf8ToUtf16(NewTempName(name));
    // Created and opened in one step, sharing nothing: from this moment
    // no clean-up can open it, so none takes it (leftovers.h).
    HANDLE h = ::CreateFileW(temp.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
    if (h != INVALID_HANDLE_VALUE) return {h, temp, 0};
    const DWORD err = ::GetLastError();
    if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS) return {INVALID_HANDLE_VALUE, L"", err};
  }
  return {INVALID_HANDLE_VALUE, L"", ERROR_FILE_EXISTS};
}

unsigned long WriteAll(void* handle, const char* data, size_t size) {
  while (size > 0) {
    const DWORD want = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    DWORD done = 0;
    if (!::WriteFile(handle, data, want, &done, nullptr)) return ::GetLastError();
    if (done == 0) return ERROR_DISK_FULL;
    data += done;
    size -= done;
  }
  return 0;
}

}  // namespace platform
