#include <windows.h>

#include <cerrno>

#include "platform/file_io/file_reader.h"
#include "platform/text/utf16_windows.h"

namespace platform {
namespace {

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EACCES;
    default:
      return EIO;
  }
}

HANDLE Handle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }

}  // namespace

FileReader::~FileReader() {
  if (handle_ != -1) ::CloseHandle(Handle(handle_));
}

int FileReader::Open(const std::string& path) {
  if (handle_ != -1) ::CloseHandle(Handle(handle_));
  handle_ = -1;
  size_ = 0;
  const std::wstring wide = Utf8ToUtf16(path);
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
  HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return ErrnoOf(::GetLastError());
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(h, &size)) {
    const int err = ErrnoOf(::GetLastError());
    ::CloseHandle(h);
    return err;
  }
  handle_ = reinterpret_cast<std::intptr_t>(h);
  size_ = static_cast<std::uint64_t>(size.QuadPart);
  return 0;
}

std::string FileReader::ReadAt(std::uint64_t offset, std::size_t size) const {
  std::string out;
  if (handle_ == -1) return out;
  out.resize(size);
  std::size_t done = 0;
  while (done < size) {
    OVERLAPPED at{};
    const std::uint64_t where = offset + done;
    at.Offset = static_cast<DWORD>(where & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(where >> 32);
    const DWORD want = size - done > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size - done);
    DWORD got = 0;
    if (!::ReadFile(Handle(handle_), out.data() + done, want, &got, &at) || got == 0) break;
    done += got;
  }
  out.resize(done);
  return out;
}

}  // namespace platform
