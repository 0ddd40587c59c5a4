#include "platform/file_io/leftovers.h"

#include <windows.h>

#include "platform/file_io/temp_name.h"
#include "platform/text/utf16_windows.h"

namespace platform {
namespace {

// Removes path if it is a leftover of ours (leftovers.h). It is opened for
// deletion sharing nothing, which fails while anyone else has it open (a
// writer of ours keeps its handle to after the rename), and it is deleted
// through that handle, so the file looked at is the file removed.
void RemoveIfLeftover(const std::wstring& path) {
  const HANDLE file = ::CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  BY_HANDLE_FILE_INFORMATION info{};
  constexpr DWORD kNotOurs =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE;
  if (::GetFileInformationByHandle(file, &info) && (info.dwFileAttributes & kNotOurs) == 0 &&
      info.nNumberOfLinks == 1) {
    FILE_DISPOSITION_INFO gone{};
    gone.DeleteFile = TRUE;
    ::SetFileInformationByHandle(file, FileDispositionInfo, &gone, sizeof gone);
  }
  ::CloseHandle(file);
}

}  // namespace

void RemoveLeftovers(const std::string& folder, const std::string& file_name) {
  const std::wstring wide_folder = Utf8ToUtf16(folder);
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW((wide_folder + L".~*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        IsTempNameFor(Utf16ToUtf8(found.cFileName), file_name))
      RemoveIfLeftover(wide_folder + found.cFileName);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

}  // namespace platform
