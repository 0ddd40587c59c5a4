#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/testing/small_disk.h"
#include "platform/text/utf16_windows.h"

// Windows has no small disk a test could mount for itself. Under Wine the
// test run maps a drive letter to a small disk (cmake/wine/small_disk.sh)
// and names it in SMALL_DISK_DRIVE; each SmallDisk is a fresh folder on
// it, and the size is the drive's. Without that drive the disk is never
// there and the tests that need one skip.

namespace platform::testing {

SmallDisk::SmallDisk(size_t) {
  wchar_t drive[16];
  const DWORD n = ::GetEnvironmentVariableW(L"SMALL_DISK_DRIVE", drive, 16);
  if (n == 0 || n >= 16) return;
  const std::wstring root = std::wstring(drive, n) + L"\\";
  if (::GetFileAttributesW(root.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  static unsigned counter = 0;
  const std::wstring folder = root + L"disk." + std::to_wstring(::GetCurrentProcessId()) + L"." +
                              std::to_wstring(counter++);
  if (!::CreateDirectoryW(folder.c_str(), nullptr)) return;
  path_ = Utf16ToUtf8(folder) + "\\";
  mounted_ = true;
}

SmallDisk::~SmallDisk() {
  if (!mounted_) return;
  std::error_code ec;
  std::filesystem::remove_all(std::filesystem::path(Utf8ToUtf16(path_)), ec);
}

void SmallDisk::Fill() const {
  HANDLE h = ::CreateFileW(Utf8ToUtf16(path_ + ".filler").c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot fill the small disk");
  const std::vector<char> block(4096, 'f');
  DWORD written = 0;
  while (::WriteFile(h, block.data(), static_cast<DWORD>(block.size()), &written, nullptr) && written > 0) {
  }
  while (::WriteFile(h, block.data(), 1, &written, nullptr) && written > 0) {
  }
  ::CloseHandle(h);
}

}  // namespace platform::testing
