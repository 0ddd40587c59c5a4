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

  // Opens the file for reading. Returns 0, or the errno value of the
  // failure (EISDIR for a folder).
  int Open(const std::string& path);
  // The file's size when it was opened.
  std::uint64_t Size() const { return size_; }
  // Up to size bytes from offset: fewer at the file's end or when a read
  // fails, none before Open.
  std::string ReadAt(std::uint64_t offset, std::size_t size) const;

 private:
  std::intptr_t handle_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace platform
