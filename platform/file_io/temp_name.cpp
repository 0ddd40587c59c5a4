#include "platform/file_io/temp_name.h"

#include <algorithm>
#include <atomic>
#include <random>

#include "platform/text/fnv1a.h"

namespace platform {
namespace {

constexpr char kDigits[] = "0123456789abcdef";

std::string Hex(std::uint64_t value, int digits) {
  std::string text;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += kDigits[(value >> shift) & 0xF];
  return text;
}

constexpr size_t kUniqueDigits = 8;
constexpr size_t kCheckDigits = 4;

std::string Check(std::string_view stem, std::string_view unique) {
  return Hex(Fnv1a(std::string(stem) + std::string(unique)) & 0xFFFF, kCheckDigits);
}

bool IsSmallHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string TempNameStem(std::string_view file_name) { return ".~" + Hex(Fnv1a(file_name), 16) + "."; }

std::string TempNameFor(std::string_view file_name, std::uint32_t unique) {
  const std::string stem = TempNameStem(file_name);
  const std::string digits = Hex(unique, kUniqueDigits);
  return stem + digits + Check(stem, digits);
}

std::string NewTempName(std::string_view file_name) {
  // A fresh draw for each name, so that processes started from one parent
  // do not walk the same sequence; a counter keeps two draws of one
  // process apart should the source repeat itself. A clash costs only a
  // retry: every name is created only where none exists.
  static std::atomic<std::uint32_t> counter{0};
  std::random_device source;
  return TempNameFor(file_name, source() ^ (counter++ * 0x9E3779B9u));
}

bool IsTempNameFor(std::string_view entry, std::string_view file_name) {
  const std::string stem = TempNameStem(file_name);
  if (entry.size() != stem.size() + kUniqueDigits + kCheckDigits || entry.substr(0, stem.size()) != stem)
    return false;
  const std::string_view end = entry.substr(stem.size());
  return std::all_of(end.begin(), end.end(), IsSmallHexDigit) &&
         end.substr(kUniqueDigits) == Check(stem, end.substr(0, kUniqueDigits));
}

}  // namespace platform
