#pragma once
// Pieces the Windows file code shares: a handle closed at scope end, the
// path a write goes to, and a temporary file beside it. Windows only; this
// header does not include windows.h (a HANDLE is a void*).
#include <cstddef>
#include <string>

namespace platform {

class WinHandle {
 public:
  explicit WinHandle(void* handle) : handle_(handle) {}
  ~WinHandle() { Close(); }
  WinHandle(const WinHandle&) = delete;
  WinHandle& operator=(const WinHandle&) = delete;
  bool Valid() const;
  void* get() const { return handle_; }
  // Closes now; returns 0 or the system's error code.
  unsigned long Close();

 private:
  void* handle_;
};

// The UTF-16 path a write to path replaces: path itself, or the file a
// symbolic link at path points to (the link stays).
std::wstring WriteTarget(const std::string& path);

// Creates a new empty file beside target under a name of ours
// (temp_name.h), after removing the ones an ended run left for that name
// (leftovers.h), and returns its handle, open for writing and deleting and
// shared with nobody, and its name; an invalid handle and the error code
// when none can be made.
struct TempBeside {
  void* handle;
  std::wstring name;
  unsigned long error;
};
TempBeside CreateTempBeside(const std::wstring& target);

// Writes every byte; returns 0 or the system's error code.
unsigned long WriteAll(void* handle, const char* data, size_t size);

}  // namespace platform
