#pragma once
// A helper program holding a file open for reading, as a virus scanner, a
// backup tool, Explorer's preview or the game may, sharing it with other
// openers as asked (the FILE_SHARE_* bits). Windows only.
#include <string>

namespace platform::testing {

// The sharing bits, without windows.h.
inline constexpr unsigned long kShareRead = 1;    // FILE_SHARE_READ
inline constexpr unsigned long kShareWrite = 2;   // FILE_SHARE_WRITE
inline constexpr unsigned long kShareDelete = 4;  // FILE_SHARE_DELETE

class FileHolder {
 public:
  // Returns once the file is held; let_go_ms later the helper closes it
  // and ends (never, when negative). A file the helper cannot open is a
  // test failure.
  FileHolder(const std::string& path, unsigned long share, int let_go_ms);
  ~FileHolder();  // ends the helper if it still holds on
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;

 private:
  void* process_ = nullptr;
};

}  // namespace platform::testing
