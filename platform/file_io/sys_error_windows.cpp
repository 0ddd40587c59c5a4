#include "platform/file_io/sys_error.h"

#include <windows.h>

#include "platform/text/cp1251.h"
#include "platform/text/utf16_windows.h"

namespace platform {

std::string SysErrorMessage(int error) {
  wchar_t* buffer = nullptr;
  const DWORD n = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text;
  if (n != 0 && buffer != nullptr) text = Utf8ToCp1251(Utf16ToUtf8(std::wstring_view(buffer, n)));
  if (buffer != nullptr) ::LocalFree(buffer);
  const size_t keep = text.find_last_not_of(" \r\n.");
  return keep == std::string::npos ? std::string() : text.substr(0, keep + 1);
}

}  // namespace platform
