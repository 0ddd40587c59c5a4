#pragma once
// The last step of replacing a file whole on Windows: the finished
// temporary file renamed over the target (MoveFileExW, replace-existing,
// write-through). A virus scanner, a backup tool, Explorer's preview or the
// game holding the target open, even sharing read and write, makes the
// rename fail with a sharing violation or "access denied" where an
// overwrite in place would have worked; such holders let go within
// moments, so those two failures are tried again for about two seconds.
// Windows only; this header does not include windows.h.
#include <string>

namespace platform {

// Returns 0 or the system's error code of the last attempt. The target is
// untouched by a failed attempt.
unsigned long RenameOver(const std::wstring& temp, const std::wstring& target);

}  // namespace platform
