#include "platform/file_io/file_reader.h"

#include <windows.h>

#include "platform/text/utf16_windows.h"

namespace platform {
namespace {

HANDLE Handle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }
constexpr std::intptr_t kNone = -1;  // INVALID_HANDLE_VALUE

}  // namespace

FileReader::~FileReader() {
  if (handle_ != kNone) ::CloseHandle(Handle(handle_));
}

int FileReader::Open(const std::string& path) {
  if (handle_ != kNone) ::CloseHandle(Handle(handle_));
  handle_ = kNone;
  size_ = 0;
  plain_ = false;
  const HANDLE file = ::CreateFileW(Utf8ToUtf16(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return static_cast<int>(::GetLastError());
  // A device (NUL, CON, COM1) or a pipe is no plain file, and has no size.
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    handle_ = reinterpret_cast<std::intptr_t>(file);
    return 0;
  }
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file, &size)) {
    const int error = static_cast<int>(::GetLastError());
    ::CloseHandle(file);
    return error;
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  plain_ = true;
  size_ = static_cast<std::uint64_t>(size.QuadPart);
  return 0;
}

std::string FileReader::ReadAt(std::uint64_t offset, std::size_t size) const {
  std::string out;
  if (handle_ == kNone) return out;
  out.resize(size);
  std::size_t done = 0;
  while (done < size) {
    OVERLAPPED at{};
    const std::uint64_t where = offset + done;
    at.Offset = static_cast<DWORD>(where & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(where >> 32);
    DWORD n = 0;
    const DWORD ask = static_cast<DWORD>(size - done > 0x10000000 ? 0x10000000 : size - done);
    if (!::ReadFile(Handle(handle_), out.data() + done, ask, &n, &at) || n == 0) break;
    done += n;
  }
  out.resize(done);
  return out;
}

}  // namespace platform
