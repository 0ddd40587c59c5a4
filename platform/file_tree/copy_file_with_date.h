#pragma once
// Copies one file and gives the copy the source's last-write date, rounded
// to its DOS date (local time, 2 seconds; see dos_time.h). A source dated
// outside 1980..2107 leaves the copy with the time it was written.
//
// Errors (platform::Exception subclasses, 1251 text):
//   source cannot be opened      EFOpenError   "Cannot open file "src". cause"
//   destination cannot be made   EFCreateError "Cannot create file "dst". cause"
//   fewer bytes read than held   EReadError    "Stream read error"
//   the disk full while writing  EWriteError   "Stream write error"
//   the copy not finished otherwise (the destination held open by another
//   program past the patience of the rename)
//                                EFCreateError "Cannot create file "dst". cause"
// The copy is written into a temporary file beside the destination and
// renamed over it once whole (platform/file_io/replacement_file.h): a
// failure leaves the destination as it was, a link as destination has the
// file it names replaced, and a read-only destination or folder cannot be
// created.
#include <string>

namespace platform {

void CopyFileWithDate(const std::string& source, const std::string& destination);

}  // namespace platform
