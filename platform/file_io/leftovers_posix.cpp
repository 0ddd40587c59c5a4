#include "platform/file_io/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io/temp_name.h"

namespace platform {
namespace {

// Whether anyone holds an fcntl lock on any part of the file: a record
// lock of another process or an open file description lock of anyone.
bool HasRecordLock(int fd) {
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
#ifdef F_OFD_GETLK
  // Sees the record locks of this process too.
  if (::fcntl(fd, F_OFD_GETLK, &probe) == 0) return probe.l_type != F_UNLCK;
  probe = {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
#endif
  if (::fcntl(fd, F_GETLK, &probe) != 0) return true;  // cannot tell: not ours
  return probe.l_type != F_UNLCK;
}

bool IsPlainFileOfOurs(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid() &&
         (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Removes path if it is a leftover of ours (leftovers.h). The flock lock is
// taken before the last look and held until the file is gone, so a writer
// cannot take the file back in between; the look compares the file opened
// with the one the name names, so a file that took the name meanwhile is
// left alone.
void RemoveIfLeftover(const std::string& path) {
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0 || !IsPlainFileOfOurs(named)) return;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && IsPlainFileOfOurs(opened) &&
      !HasRecordLock(fd) && ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino) {
    ::unlink(path.c_str());
  }
  ::close(fd);
}

}  // namespace

void RemoveLeftovers(const std::string& folder, const std::string& file_name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTempNameFor(entry->d_name, file_name)) RemoveIfLeftover(folder + entry->d_name);
  }
  ::closedir(dir);
}

}  // namespace platform
