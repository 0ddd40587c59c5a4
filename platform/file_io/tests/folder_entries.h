#pragma once
// How many entries a folder holds: what a test counts to see that nothing
// was left behind.
#include <cstddef>
#include <filesystem>
#include <string>

namespace platform::testing {

// The entries of a folder given as a UTF-8 path.
inline size_t EntriesIn(const std::string& folder) {
  size_t n = 0;
  const std::filesystem::path path(reinterpret_cast<const char8_t*>(folder.c_str()));
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(path)) ++n;
  return n;
}

}  // namespace platform::testing
