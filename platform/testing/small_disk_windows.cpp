#include "platform/testing/small_disk.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/native_path.h"
#include "platform/text/utf16_windows.h"

// Windows gives a test no small disk of its own making. The test run lends
// one instead: SMALL_DISK names a small, empty disk folder that this program
// alone uses (under Wine, a tmpfs behind drive Z:). Each SmallDisk is a fresh
// folder on it, removed with what it holds afterwards, so that the next one
// finds the room free again. Without SMALL_DISK the disk is not there and
// the tests that need one skip. The size is the lent disk's.

namespace platform::testing {
SmallDisk::SmallDisk(size_t) {
  const char* lent = std::getenv("SMALL_DISK");
  if (lent == nullptr || *lent == '\0') return;
  static unsigned counter = 0;
  const std::string folder = std::string(lent) + "\\disk." + std::to_string(counter++);
  if (!::CreateDirectoryW(Utf8ToUtf16(folder).c_str(), nullptr)) return;
  path_ = folder + "\\";
  mounted_ = true;
}

SmallDisk::~SmallDisk() {
  if (!mounted_) return;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(NativePath(path_), ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    ::SetFileAttributesW(it->path().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  std::filesystem::remove_all(NativePath(path_), ec);
}

void SmallDisk::Fill() const {
  HANDLE h = ::CreateFileW(Utf8ToUtf16(path_ + ".filler").c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  const std::vector<char> block(4096, 'f');
  DWORD done = 0;
  while (::WriteFile(h, block.data(), static_cast<DWORD>(block.size()), &done, nullptr) && done > 0) {
  }
  while (::WriteFile(h, block.data(), 1, &done, nullptr) && done > 0) {
  }
  ::CloseHandle(h);
}

}  // namespace platform::testing
