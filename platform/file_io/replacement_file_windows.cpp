#include "platform/file_io/replacement_file.h"

#include <io.h>
#include <windows.h>

#include "platform/file_io/file_access.h"
#include "platform/file_io/rename_over_windows.h"
#include "platform/file_io/win_file_windows.h"
#include "platform/text/utf16_windows.h"

// On Windows the temporary file's handle is kept as a C runtime descriptor
// (Descriptor(); _get_osfhandle gives the handle back). The handle shares
// nothing and stays open from the file's creation to after the rename over
// the target, which goes through it (RenameOver, rename_over_windows.h,
// patient with a program that holds the target open for a moment), so no
// clean-up of another writer can take the file meanwhile (leftovers.h).
// Error codes are Windows error codes. A new file gets the usual
// attributes; an existing one keeps its own (only a file without the
// read-only attribute gets this far).

namespace platform {
namespace {
HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }
}  // namespace

ReplacementFile::~ReplacementFile() { Discard(); }

void ReplacementFile::Discard() {
  if (fd_ >= 0 && !temp_.empty()) {
    // Deleted through the handle, which still marks the file as ours.
    FILE_DISPOSITION_INFO gone{};
    gone.DeleteFile = TRUE;
    ::SetFileInformationByHandle(HandleOf(fd_), FileDispositionInfo, &gone, sizeof gone);
  }
  if (fd_ >= 0) ::_close(fd_);
  fd_ = -1;
  temp_.clear();
}

int ReplacementFile::Open(const std::string& path) {
  Discard();
  if (const int err = FollowLinks(path, target_)) return err;
  if (const int err = CheckReplaceable(target_)) return err;
  const std::wstring target = Utf8ToUtf16(target_);
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  existed_ = attributes != INVALID_FILE_ATTRIBUTES;
  mode_ = existed_ ? attributes : FILE_ATTRIBUTE_NORMAL;

  TempBeside temp = CreateTempBeside(target);
  if (temp.handle == INVALID_HANDLE_VALUE) return static_cast<int>(temp.error);
  fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(temp.handle), 0);
  if (fd_ < 0) {
    FILE_DISPOSITION_INFO gone{};
    gone.DeleteFile = TRUE;
    ::SetFileInformationByHandle(temp.handle, FileDispositionInfo, &gone, sizeof gone);
    ::CloseHandle(temp.handle);
    return ERROR_TOO_MANY_OPEN_FILES;
  }
  temp_ = Utf16ToUtf8(temp.name);
  return 0;
}

int ReplacementFile::Write(const char* data, size_t size) {
  if (fd_ < 0) return ERROR_INVALID_HANDLE;
  return static_cast<int>(WriteAll(HandleOf(fd_), data, size));
}

int ReplacementFile::Commit() {
  if (fd_ < 0) return ERROR_INVALID_HANDLE;
  int err = 0;
  if (!::FlushFileBuffers(HandleOf(fd_))) err = static_cast<int>(::GetLastError());
  const std::wstring target = Utf8ToUtf16(target_);
  if (err == 0) err = static_cast<int>(RenameOver(HandleOf(fd_), target));
  if (err == 0) temp_.clear();  // it is the file now
  // Closed only now: the handle held the file as ours through the rename.
  Discard();
  if (err == 0 && existed_ && mode_ != FILE_ATTRIBUTE_NORMAL) ::SetFileAttributesW(target.c_str(), mode_);
  return err;
}

}  // namespace platform
