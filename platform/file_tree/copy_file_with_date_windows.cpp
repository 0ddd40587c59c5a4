#include "platform/file_tree/copy_file_with_date.h"

#include <io.h>
#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/file_io/replacement_file.h"
#include "platform/file_io/win_file_windows.h"
#include "platform/file_tree/dos_time.h"
#include "platform/file_io/file_errors.h"
#include "platform/text/utf16_windows.h"

namespace platform {
namespace {

// FILETIME counts 100 ns steps from 1601-01-01 UTC.
constexpr std::int64_t kTicksPerSecond = 10000000;
constexpr std::int64_t kEpochTicks = 116444736000000000;  // 1970-01-01

std::time_t ToTime(const FILETIME& ft) {
  const std::int64_t ticks =
      (static_cast<std::int64_t>(ft.dwHighDateTime) << 32) | static_cast<std::int64_t>(ft.dwLowDateTime);
  const std::int64_t since = ticks - kEpochTicks;
  // Whole seconds, rounded towards the past.
  return static_cast<std::time_t>(since >= 0 ? since / kTicksPerSecond
                                             : -((-since + kTicksPerSecond - 1) / kTicksPerSecond));
}

FILETIME ToFileTime(std::time_t t) {
  const std::int64_t ticks = static_cast<std::int64_t>(t) * kTicksPerSecond + kEpochTicks;
  FILETIME ft;
  ft.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFF);
  ft.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(ticks) >> 32);
  return ft;
}

// A copy that cannot be finished for want of room is the stream's write
// error; any other failure (the destination held open by another program,
// say) names the destination and the cause.
[[noreturn]] void CannotFinish(const std::string& destination, int err) {
  if (err == ERROR_DISK_FULL || err == ERROR_HANDLE_DISK_FULL) throw EWriteError("Stream write error");
  throw EFCreateError(CannotCreateFileText(destination, err));
}

}  // namespace

void CopyFileWithDate(const std::string& source, const std::string& destination) {
  WinHandle in(::CreateFileW(Utf8ToUtf16(source).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!in.Valid()) throw EFOpenError(CannotOpenFileText(source, static_cast<int>(::GetLastError())));
  LARGE_INTEGER size {};
  FILETIME written {};
  if (!::GetFileSizeEx(in.get(), &size) || !::GetFileTime(in.get(), nullptr, nullptr, &written)) {
    throw EFOpenError(CannotOpenFileText(source, static_cast<int>(::GetLastError())));
  }

  ReplacementFile out;
  if (const int err = out.Open(destination)) throw EFCreateError(CannotCreateFileText(destination, err));

  // As many bytes as the source holds now, in pieces.
  constexpr DWORD kChunk = 1 << 16;
  std::vector<char> buffer(kChunk);
  std::uint64_t left = static_cast<std::uint64_t>(size.QuadPart);
  while (left > 0) {
    const DWORD want = left < kChunk ? static_cast<DWORD>(left) : kChunk;
    DWORD got = 0;
    DWORD part = 0;
    while (got < want && ::ReadFile(in.get(), buffer.data() + got, want - got, &part, nullptr) && part > 0) {
      got += part;
    }
    if (got != want) throw EReadError("Stream read error");
    if (const int err = out.Write(buffer.data(), want)) CannotFinish(destination, err);
    left -= want;
  }

  if (const auto when = RoundToDosTime(ToTime(written))) {
    const FILETIME date = ToFileTime(*when);
    // Creation and access times stay as the system set them.
    ::SetFileTime(reinterpret_cast<HANDLE>(::_get_osfhandle(out.Descriptor())), nullptr, nullptr, &date);
  }
  if (const int err = out.Commit()) CannotFinish(destination, err);
}

}  // namespace platform
