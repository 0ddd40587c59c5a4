#pragma once
// FNV-1a, 64 bits, over bytes: the same bytes give the same value on every
// system and compiler. It makes the short, stable marks drawn from a name
// (the temporary files' names, the meeting name of one copy per folder) and
// the fingerprint of a file's bytes.
#include <cstdint>
#include <string_view>

namespace platform {

constexpr std::uint64_t kFnv1aStart = 14695981039346656037ull;

// The hash of bytes, going on from hash (kFnv1aStart for a new one), so
// that a long file can be hashed piece by piece.
constexpr std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = kFnv1aStart) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace platform
