#pragma once
// What a file holds, in brief: its size and a 64-bit hash (FNV-1a) of its
// bytes, to tell whether a file is still the one the program put there.
#include <cstdint>
#include <optional>
#include <string>

namespace tunepack {

struct Fingerprint {
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  bool operator==(const Fingerprint&) const = default;
};

// The fingerprint of a plain file; nothing when path is missing, a folder,
// a device or pipe, or cannot be read whole.
std::optional<Fingerprint> FingerprintOf(const std::string& path);

}  // namespace tunepack
