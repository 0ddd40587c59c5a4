#pragma once
// The system's error codes that the platform gives for the usual failures,
// for tests that expect a cause: errno values on POSIX systems, Windows
// error codes on Windows (whose texts the system also gives in other words).
#ifdef _WIN32
namespace platform::testing {
inline constexpr int kAccessDenied = 5;    // ERROR_ACCESS_DENIED
inline constexpr int kFileNotFound = 2;    // ERROR_FILE_NOT_FOUND
inline constexpr int kFolderNotFound = 3;  // ERROR_PATH_NOT_FOUND
inline constexpr int kIsAFolder = 5;       // a folder opened as a file: access denied
inline constexpr int kDiskFull = 112;      // ERROR_DISK_FULL
}  // namespace platform::testing
#else
#include <cerrno>
namespace platform::testing {
inline constexpr int kAccessDenied = EACCES;
inline constexpr int kFileNotFound = ENOENT;
inline constexpr int kFolderNotFound = ENOENT;
inline constexpr int kIsAFolder = EISDIR;
inline constexpr int kDiskFull = ENOSPC;
}  // namespace platform::testing
#endif
