#include "platform/process/program_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/file_io/program_folder.h"

namespace platform {
namespace {

bool Runnable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string CurrentFolder() {
  char buffer[4096];
  if (::getcwd(buffer, sizeof buffer) == nullptr) return "./";
  std::string folder(buffer);
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string FindProgram(const std::string& name) {
  if (name.empty()) return std::string();
  if (name.find('/') != std::string::npos) return Runnable(name) ? name : std::string();

  for (const std::string& folder : {ProgramFolder(), CurrentFolder()}) {
    if (!folder.empty() && Runnable(folder + name)) return folder + name;
  }
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::string();
  std::string list(path);
  size_t start = 0;
  for (;;) {
    const size_t end = list.find(':', start);
    std::string folder = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (folder.empty()) {
      folder = CurrentFolder();
    } else if (folder.back() != '/') {
      folder += '/';
    }
    if (Runnable(folder + name)) return folder + name;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return std::string();
}

}  // namespace platform
