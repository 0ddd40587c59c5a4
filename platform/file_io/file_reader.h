#pragma once
// Reading pieces of a file where they lie, without reading it whole: for
// checking the structure of a large file.
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class FileReader {
 public:
  FileReader() = default;
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // Opens the file for reading, without waiting for anything: a fifo with
  // no writer or a device opens at once too. Returns 0, or the errno value
  // of the failure (EISDIR for a folder).
  int Open(const std::string& path);
  // Whether the open file is a plain file on a disk (a link followed), not
  // a fifo, a socket or a device such as /dev/zero, which can block a
  // reader or never end.
  bool Plain() const { return plain_; }
  // The file's size when it was opened.
  std::uint64_t Size() const { return size_; }
  // Up to size bytes from offset: fewer at the file's end or when a read
  // fails, none before Open.
  std::string ReadAt(std::uint64_t offset, std::size_t size) const;

 private:
  std::intptr_t handle_ = -1;
  std::uint64_t size_ = 0;
  bool plain_ = false;
};

}  // namespace platform
