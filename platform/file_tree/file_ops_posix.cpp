#include "platform/file_tree/file_ops.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io/file_access.h"

namespace platform {
namespace {

// The folder a path lies in, without its trailing separator ("." for none).
std::string ParentOf(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const std::string folder = ExtractFilePath(path);
  if (folder.empty()) return ".";
  return folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
}

}  // namespace

bool DeleteFile(const std::string& path) {
  if (!FileExists(path)) return false;
  if (CheckReplaceable(path) != 0) return false;
  return ::unlink(path.c_str()) == 0;
}

bool CreateDirectory(const std::string& path) {
  if (path.empty()) return false;
  if (IsReadOnly(ParentOf(path))) return false;
  return ::mkdir(path.c_str(), 0777) == 0;
}

bool RemoveDirectory(const std::string& path) {
  if (path.empty() || IsReadOnly(ParentOf(path))) return false;
  return ::rmdir(path.c_str()) == 0;
}

}  // namespace platform
