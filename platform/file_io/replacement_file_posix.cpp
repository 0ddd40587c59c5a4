#include "platform/file_io/replacement_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_io/fd_io.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/leftovers.h"
#include "platform/file_io/temp_file_posix.h"

namespace platform {

ReplacementFile::~ReplacementFile() { Discard(); }

void ReplacementFile::Discard() {
  // The name goes first, while the lock still marks the file as ours.
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int ReplacementFile::Open(const std::string& path) {
  Discard();
  if (const int err = FollowLinks(path, target_)) return err;
  if (const int err = CheckReplaceable(target_)) return err;

  struct stat st {};
  existed_ = ::stat(target_.c_str(), &st) == 0;
  if (existed_) {
    mode_ = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_ = 0666 & ~mask;
  }

  const std::string folder = ExtractFilePath(target_);
  const std::string file_name = target_.substr(folder.size());
  RemoveLeftovers(folder, file_name);
  TempFile file;
  if (const int err = CreateTempFile(folder, file_name, file)) return err;
  fd_ = file.fd;
  temp_ = file.path;
  return 0;
}

int ReplacementFile::Write(const char* data, size_t size) {
  if (fd_ < 0) return EBADF;
  return WriteFully(fd_, data, size) == size ? 0 : errno;
}

int ReplacementFile::Commit() {
  if (fd_ < 0) return EBADF;
  int err = 0;
  if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0 || ::fsync(fd_) != 0) err = errno;
  if (err == 0) {
    const std::string folder = ExtractFilePath(target_);
    TempFile file{fd_, temp_};
    err = NameTempFile(folder, target_.substr(folder.size()), file);
    temp_ = file.path;
  }
  if (err == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) err = errno;
  if (err == 0) temp_.clear();  // it is the file now
  // Closed only now: the lock held the file as ours through the rename.
  Discard();
  return err;
}

}  // namespace platform
