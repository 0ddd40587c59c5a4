#include "platform/file_io/sys_error.h"

#include <cstring>

#include "platform/text/cp1251.h"

namespace platform {

std::string SysErrorMessage(int error) {
  std::string text = Utf8ToCp1251(std::strerror(error));
  const size_t keep = text.find_last_not_of(" \r\n.");
  return keep == std::string::npos ? std::string() : text.substr(0, keep + 1);
}

}  // namespace platform
