#include "platform/file_io/program_path.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/file_io/file_access.h"

namespace platform {

int SystemProgramFolder(const std::string& stand_in, std::string& folder) {
  const std::string link = stand_in.empty() ? "/proc/self/exe" : stand_in;
  std::vector<char> buffer(4096);
  const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size() - 1);
  if (n < 0) return errno;
  folder = ExtractFilePath(std::string(buffer.data(), static_cast<size_t>(n)));
  return folder.empty() ? ENOENT : 0;
}

}  // namespace platform
