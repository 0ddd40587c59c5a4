#include "platform/file_io/temp_name.h"

#include <cstdint>

namespace platform {

std::string TempNameStem(std::string_view file_name) {
  // FNV-1a, 64 bits: the same name gives the same digits on every system.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : file_name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string stem = ".~";
  for (int shift = 60; shift >= 0; shift -= 4) stem += kDigits[(hash >> shift) & 0xF];
  return stem + ".";
}

namespace {

bool HasStemAndEnd(std::string_view entry, std::string_view stem) {
  if (entry.size() <= stem.size() || entry.size() > stem.size() + 24 || entry.substr(0, stem.size()) != stem)
    return false;
  for (const char c : entry.substr(stem.size())) {
    const bool ours = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.';
    if (!ours) return false;
  }
  return true;
}

}  // namespace

bool IsTempNameFor(std::string_view entry, std::string_view file_name) {
  return HasStemAndEnd(entry, TempNameStem(file_name)) ||
         HasStemAndEnd(entry, ".~" + std::string(file_name) + ".");
}

}  // namespace platform
