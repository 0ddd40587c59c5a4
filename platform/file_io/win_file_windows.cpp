#include "platform/file_io/win_file_windows.h"

#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/file_io/temp_name.h"
#include "platform/text/utf16_windows.h"

namespace platform {
namespace {

// Whether the process whose id a temporary name of ours holds
// ("<stem><process id>.<n>") may still run. Its writer closes the file
// before the rename and may wait there for a while (rename_over_windows.h),
// so an open handle alone does not tell. A name without a process id (as
// POSIX names them) tells nothing: false.
bool WriterMayRun(const std::wstring& name) {
  const size_t counter = name.find_last_of(L'.');
  if (counter == std::wstring::npos || counter == 0) return false;
  const size_t start = name.find_last_of(L'.', counter - 1) + 1;
  if (start == 0 || start == counter || counter - start > 10) return false;
  for (size_t i = start; i < counter; ++i)
    if (name[i] < L'0' || name[i] > L'9') return false;
  const unsigned long long id = std::stoull(name.substr(start, counter - start));
  if (id > 0xFFFFFFFFull) return false;
  const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
  if (process == nullptr) return ::GetLastError() != ERROR_INVALID_PARAMETER;  // denied: it runs
  const bool runs = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  ::CloseHandle(process);
  return runs;
}

// Removes the temporary files of ours for one name that an ended run left
// in folder (a crash mid-copy). A writer still at work holds its file open
// without sharing, so the deletion of its file fails, and the file of a
// process that still runs is not touched; nothing but our names is looked
// at.
void RemoveLeftovers(const std::wstring& folder, const std::string& file_name) {
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW((folder + L".~*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        IsTempNameFor(Utf16ToUtf8(found.cFileName), file_name) && !WriterMayRun(found.cFileName))
      ::DeleteFileW((folder + found.cFileName).c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

}  // namespace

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
  static std::atomic<unsigned> counter{0};
  const size_t cut = target.find_last_of(L"\\/:");
  const std::wstring folder = cut == std::wstring::npos ? std::wstring() : target.substr(0, cut + 1);
  const std::string name = Utf16ToUtf8(target.substr(folder.size()));
  RemoveLeftovers(folder, name);
  const std::string name_stem = TempNameStem(name);
  const std::wstring stem = folder + Utf8ToUtf16(name_stem) + std::to_wstring(::GetCurrentProcessId()) + L".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring temp = stem + std::to_wstring(counter++);
    HANDLE h = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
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
