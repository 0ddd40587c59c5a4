#include "platform/file_io/file_errors.h"

#include "platform/file_io/sys_error.h"
#include "platform/text/cp1251.h"

namespace platform {

std::string CannotOpenFileText(const std::string& path, int error) {
  return "Cannot open file \"" + PathToText(path) + "\". " + SysErrorMessage(error);
}

std::string CannotCreateFileText(const std::string& path, int error) {
  return "Cannot create file \"" + PathToText(path) + "\". " + SysErrorMessage(error);
}

}  // namespace platform
