#include "platform/file_io/file_access.h"

#include <windows.h>

#include "platform/file_io/win_file_windows.h"
#include "platform/text/utf16_windows.h"

// On Windows a file is read-only when its read-only attribute is set. A
// folder's read-only attribute does not keep files from being made in it
// (Windows ignores it there), so for a folder only the system's own answer,
// access denied, counts; it comes when the file is written. Error codes are
// Windows error codes.

namespace platform {
namespace {

DWORD Attributes(const std::string& path) { return ::GetFileAttributesW(Utf8ToUtf16(path).c_str()); }

int FolderWritable(const std::string& path) {
  const std::string part = ExtractFilePath(path);
  const DWORD attributes = Attributes(part.empty() ? std::string(".") : part);
  if (attributes == INVALID_FILE_ATTRIBUTES) return static_cast<int>(::GetLastError());
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return ERROR_DIRECTORY;
  return 0;
}

}  // namespace

bool FileExists(const std::string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DirectoryExists(const std::string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string ExtractFilePath(const std::string& path) {
  const auto cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

bool IsReadOnly(const std::string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

int FollowLinks(const std::string& path, std::string& target) {
  target = Utf16ToUtf8(WriteTarget(path));
  return 0;
}

int CheckReplaceable(const std::string& path) {
  const DWORD attributes = Attributes(path);
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ERROR_ACCESS_DENIED;
    if (attributes & FILE_ATTRIBUTE_READONLY) return ERROR_ACCESS_DENIED;
  } else if (const DWORD err = ::GetLastError(); err != ERROR_FILE_NOT_FOUND) {
    return static_cast<int>(err);
  }
  return FolderWritable(path);
}

}  // namespace platform
