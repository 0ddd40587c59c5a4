#include "platform/file_io/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

FileReader::~FileReader() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

int FileReader::Open(const std::string& path) {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = -1;
  size_ = 0;
  plain_ = false;
  // Without O_NONBLOCK a fifo's open waits for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(fd);
    return err;
  }
  // O_NONBLOCK stays: reads of a plain file never wait anyway, and those of
  // anything else should not.
  handle_ = fd;
  plain_ = S_ISREG(st.st_mode);
  size_ = plain_ ? static_cast<std::uint64_t>(st.st_size) : 0;
  return 0;
}

std::string FileReader::ReadAt(std::uint64_t offset, std::size_t size) const {
  std::string out;
  if (handle_ < 0) return out;
  out.resize(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(static_cast<int>(handle_), out.data() + done, size - done,
                              static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  out.resize(done);
  return out;
}

}  // namespace platform
