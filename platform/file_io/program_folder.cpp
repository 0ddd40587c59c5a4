#include "platform/file_io/program_folder.h"

#include <unistd.h>

#include <vector>

#include "platform/file_io/file_access.h"

namespace platform {
namespace {
std::string& Override() {
  static std::string folder;
  return folder;
}
}  // namespace

std::string ProgramFolder() {
  if (!Override().empty()) return Override();
  std::vector<char> buffer(4096);
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return std::string();
  return ExtractFilePath(std::string(buffer.data(), static_cast<size_t>(n)));
}

void SetProgramFolderForTesting(const std::string& folder) { Override() = folder; }

}  // namespace platform
