#pragma once
// The last step of replacing a file whole on Windows: the finished
// temporary file renamed over the target through its own open handle
// (SetFileInformationByHandle with FileRenameInfo, replacing), so that the
// writer holds it from its creation to after the rename. A virus scanner,
// a backup tool, Explorer's preview or the game holding the target open,
// even sharing read and write, makes the rename fail with a sharing
// violation or "access denied" where an overwrite in place would have
// worked; such holders let go within moments, so those two failures are
// tried again for about two seconds. Windows only; this header does not
// include windows.h (a HANDLE is a void*).
#include <string>

namespace platform {

// temp: the temporary file's handle, opened with DELETE access. Returns 0
// or the system's error code of the last attempt. The target is untouched
// by a failed attempt.
unsigned long RenameOver(void* temp, const std::wstring& target);

}  // namespace platform
