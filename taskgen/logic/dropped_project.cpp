#include "taskgen/logic/dropped_project.h"

#include "platform/errors/errors.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/file_name.h"
#include "platform/file_io/file_reader.h"
#include "platform/file_io/file_errors.h"
#include "platform/text/cp1251.h"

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

std::string ProjectRefusal(const std::string& path) {
  platform::FileReader reader;
  if (reader.Open(path) != 0) return "";
  if (!reader.Plain())
    return platform::Utf8ToCp1251("Ошибка: это не файл квеста (канал или устройство), он не загружен: ") + platform::PathToText(path);
  if (reader.Size() > kMaxProjectSize)
    return platform::Utf8ToCp1251("Ошибка: файл больше 2 МБ, это не файл квеста, он не загружен: ") + platform::PathToText(path);
  return "";
}

}  // namespace taskgen
