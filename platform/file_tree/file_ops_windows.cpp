#include "platform/file_tree/file_ops.h"

#include <windows.h>

#include "platform/file_io/file_access.h"
#include "platform/text/utf16_windows.h"

// The Windows calls themselves, reached by their W names: the macros
// DeleteFile and CreateDirectory of windows.h are not used, so that our
// functions of the same names stay ours.

namespace platform {

bool DeleteFile(const std::string& path) {
  if (!FileExists(path)) return false;
  if (CheckReplaceable(path) != 0) return false;
  return ::DeleteFileW(Utf8ToUtf16(path).c_str()) != 0;
}

bool CreateDirectory(const std::string& path) {
  if (path.empty()) return false;
  return ::CreateDirectoryW(Utf8ToUtf16(path).c_str(), nullptr) != 0;
}

}  // namespace platform
