#include "platform/file_io/file_access.h"

#include <sys/stat.h>

#include <cerrno>

namespace platform {
namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

int FolderWritable(const std::string& path) {
  const std::string part = ExtractFilePath(path);
  const std::string folder = part.empty() ? std::string("./") : part;
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  if ((st.st_mode & kAnyWrite) == 0) return EACCES;
  return 0;
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ExtractFilePath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

int CheckWritable(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    return (st.st_mode & kAnyWrite) == 0 ? EACCES : 0;
  }
  if (errno != ENOENT) return errno;
  return FolderWritable(path);
}

int CheckReplaceable(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if ((st.st_mode & kAnyWrite) == 0) return EACCES;
  } else if (errno != ENOENT) {
    return errno;
  }
  return FolderWritable(path);
}

}  // namespace platform
