#include "taskgen/logic/dropped_project.h"

#include "platform/errors/errors.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/file_name.h"
#include "platform/file_io/file_reader.h"
#include "platform/file_io/file_errors.h"

namespace taskgen {

std::optional<std::string> DroppedProject(const std::vector<std::string>& paths) {
  if (paths.size() != 1) return std::nullopt;
  const std::string& path = paths.front();
  if (!platform::HasExtension(path, ".qti") || platform::DirectoryExists(path)) return std::nullopt;
  return path;
}

void CheckProjectReadable(const std::string& path) {
  platform::FileReader reader;
  if (const int error = reader.Open(path)) throw platform::EFOpenError(platform::CannotOpenFileText(path, error));
}

}  // namespace taskgen
