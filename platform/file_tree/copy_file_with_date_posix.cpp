#include "platform/file_tree/copy_file_with_date.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/file_tree/dos_time.h"
#include "platform/file_io/file_errors.h"
#include "platform/file_io/fd_io.h"
#include "platform/file_io/replacement_file.h"

namespace platform {
namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// A copy that cannot be finished for want of room is the stream's write
// error; any other failure names the destination and the cause.
[[noreturn]] void CannotFinish(const std::string& destination, int err) {
  if (err == ENOSPC || err == EDQUOT) throw EWriteError("Stream write error");
  throw EFCreateError(CannotCreateFileText(destination, err));
}

}  // namespace

void CopyFileWithDate(const std::string& source, const std::string& destination) {
  Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) throw EFOpenError(CannotOpenFileText(source, errno));
  struct stat src {};
  if (::fstat(in.get(), &src) != 0) throw EFOpenError(CannotOpenFileText(source, errno));
  if (S_ISDIR(src.st_mode)) throw EFOpenError(CannotOpenFileText(source, EISDIR));

  ReplacementFile out;
  if (const int err = out.Open(destination)) throw EFCreateError(CannotCreateFileText(destination, err));

  // As many bytes as the source holds now, in pieces.
  constexpr size_t kChunk = 1 << 16;
  std::vector<char> buffer(kChunk);
  size_t left = static_cast<size_t>(src.st_size);
  while (left > 0) {
    const size_t want = left < kChunk ? left : kChunk;
    if (ReadFully(in.get(), buffer.data(), want) != want) throw EReadError("Stream read error");
    if (const int err = out.Write(buffer.data(), want)) CannotFinish(destination, err);
    left -= want;
  }

  if (const auto when = RoundToDosTime(src.st_mtim.tv_sec)) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;  // the access time stays as the system set it
    times[1].tv_sec = *when;
    times[1].tv_nsec = 0;
    ::futimens(out.Descriptor(), times);
  }
  if (const int err = out.Commit()) CannotFinish(destination, err);
}

}  // namespace platform
