#include "platform/file_io/file_name.h"

namespace platform {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool HasExtension(const std::string& path, std::string_view ext) {
  if (path.size() < ext.size()) return false;
  const std::string_view tail = std::string_view(path).substr(path.size() - ext.size());
  for (size_t i = 0; i < ext.size(); ++i)
    if (AsciiLower(tail[i]) != AsciiLower(ext[i])) return false;
  return true;
}

}  // namespace platform
