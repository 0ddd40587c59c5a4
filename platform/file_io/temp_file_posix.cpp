#include "platform/file_io/temp_file_posix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/file_io/temp_name.h"

namespace platform {
namespace {

std::atomic<bool> named_only{false};

// Names are drawn at random and made only where none exists; so many
// clashes in a row mean something else is wrong.
constexpr int kAttempts = 100;

std::string ProcPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// An unnamed file in folder, locked before anyone could see it, or -1 when
// the system or the file system makes none, or when it could not be given
// a name later (linkat needs /proc for an unprivileged process).
int CreateUnnamed(const std::string& folder) {
#ifdef O_TMPFILE
  if (named_only) return -1;
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat by_fd {}, by_proc {};
  if (::fstat(fd, &by_fd) != 0 || ::stat(ProcPath(fd).c_str(), &by_proc) != 0 || by_fd.st_dev != by_proc.st_dev ||
      by_fd.st_ino != by_proc.st_ino || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
#else
  (void)folder;
  return -1;
#endif
}

int CreateNamed(const std::string& folder, const std::string& file_name, TempFile& file) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string path = folder + NewTempName(file_name);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    // Between the creation and the lock another writer's clean-up may have
    // taken the file: it then holds the lock, or has removed the file.
    struct stat st {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) {
      file.fd = fd;
      file.path = path;
      return 0;
    }
    ::close(fd);
  }
  return EEXIST;
}

}  // namespace

int CreateTempFile(const std::string& folder, const std::string& file_name, TempFile& file) {
  file = TempFile{};
  file.fd = CreateUnnamed(folder);
  if (file.fd >= 0) return 0;
  return CreateNamed(folder, file_name, file);
}

int NameTempFile(const std::string& folder, const std::string& file_name, TempFile& file) {
  if (!file.path.empty()) return 0;
  const std::string source = ProcPath(file.fd);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string path = folder + NewTempName(file_name);
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      file.path = path;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

void UseNamedTempFilesOnly(bool only) { named_only = only; }

}  // namespace platform
