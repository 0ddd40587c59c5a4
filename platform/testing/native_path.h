#pragma once
// A UTF-8 path as std::filesystem and the file streams take it, on both
// systems (on Windows a plain std::string would be read in the ANSI code
// page).
#include <filesystem>
#include <string>

namespace platform::testing {

inline std::filesystem::path NativePath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

}  // namespace platform::testing
