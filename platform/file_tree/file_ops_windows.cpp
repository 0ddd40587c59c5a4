#include "platform/file_tree/file_ops.h"

#include <windows.h>
// windows.h names its A/W pairs by macros of the same names as ours: the
// calls below use the W names themselves.
#undef DeleteFile
#undef CreateDirectory
#undef RemoveDirectory

#include "platform/file_io/file_access.h"
#include "platform/text/utf16_windows.h"

namespace platform {

bool DeleteFile(const std::string& path) {
  if (!FileExists(path)) return false;
  if (CheckReplaceable(path) != 0) return false;
  return ::DeleteFileW(Utf8ToUtf16(path).c_str()) != 0;
}

bool CreateDirectory(const std::string& path) {
  if (path.empty()) return false;
  // A folder with the read-only attribute still takes new folders on
  // Windows: only the system's refusal counts.
  return ::CreateDirectoryW(Utf8ToUtf16(path).c_str(), nullptr) != 0;
}

bool RemoveDirectory(const std::string& path) {
  if (path.empty()) return false;
  return ::RemoveDirectoryW(Utf8ToUtf16(path).c_str()) != 0;
}

}  // namespace platform
