#include "platform/file_io/replacement_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/file_io/fd_io.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/temp_name.h"

namespace platform {
namespace {

// Removes the temporary files of ours for one name that an ended run left
// in folder (a crash mid-copy). A writer that is still at work holds a lock
// on its temporary file, so its file stays; nothing but our names is looked
// at.
void RemoveLeftovers(const std::string& folder, const std::string& file_name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTempNameFor(entry->d_name, file_name)) continue;
    const std::string path = folder + entry->d_name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace

ReplacementFile::~ReplacementFile() { Discard(); }

void ReplacementFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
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
  const std::string stem = TempNameStem(file_name);
  const std::string pattern = folder + stem + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) return errno;
  temp_.assign(name.data());
  // The lock tells a writer of the same name in another process that this
  // file is in use; it ends with the descriptor, or with the process.
  ::flock(fd_, LOCK_EX | LOCK_NB);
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
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) err = errno;
  if (err == 0) temp_.clear();  // it is the file now
  Discard();
  return err;
}

}  // namespace platform
