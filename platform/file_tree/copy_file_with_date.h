#pragma once
// Copies one file and gives the copy the source's last-write date, rounded
// to its DOS date (local time, 2 seconds; see dos_time.h). A source dated
// outside 1980..2107 leaves the copy with the time it was written.
//
// Errors (platform::Exception subclasses, 1251 text):
//   source cannot be opened      EFOpenError   "Cannot open file "src". cause"
//   destination cannot be made   EFCreateError "Cannot create file "dst". cause"
//   fewer bytes read than held   EReadError    "Stream read error"
//   fewer bytes written          EWriteError   "Stream write error"
// An existing destination is emptied and reused; a read-only one (by the
// rule of platform/file_io/file_access.h) cannot be created. What was written
// before a failure stays.
#include <string>

namespace platform {

void CopyFileWithDate(const std::string& source, const std::string& destination);

}  // namespace platform
