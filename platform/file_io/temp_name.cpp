#include "platform/file_io/temp_name.h"

#include <algorithm>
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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetterOrDigit(char c) { return IsDigit(c) || IsLower(c) || (c >= 'A' && c <= 'Z'); }

// 1 to 10 decimal digits: a process id or a counter (32 bits).
bool IsNumber(std::string_view text) {
  return !text.empty() && text.size() <= 10 && std::all_of(text.begin(), text.end(), IsDigit);
}

// Whether end is one that our writers put after the stem: mkostemp's six
// letters and digits (POSIX), or the process id and a counter,
// "<digits>.<digits>" (Windows). Nothing else passes, so ".~notes.txt.bak"
// or ".~notes.txt.2024.01.05" of the user's is never taken for ours.
// words: whether six small letters alone pass; under the name earlier
// versions used they do not, as they may be a word (".~notes.txt.backup").
bool IsOurEnd(std::string_view end, bool words) {
  if (end.size() == 6 && std::all_of(end.begin(), end.end(), IsLetterOrDigit))
    return words || !std::all_of(end.begin(), end.end(), IsLower);
  const size_t dot = end.find('.');
  return dot != std::string_view::npos && IsNumber(end.substr(0, dot)) && IsNumber(end.substr(dot + 1));
}

bool HasStemAndEnd(std::string_view entry, std::string_view stem, bool words) {
  return entry.size() > stem.size() && entry.substr(0, stem.size()) == stem &&
         IsOurEnd(entry.substr(stem.size()), words);
}

}  // namespace

bool IsTempNameFor(std::string_view entry, std::string_view file_name) {
  return HasStemAndEnd(entry, TempNameStem(file_name), true) ||
         HasStemAndEnd(entry, ".~" + std::string(file_name) + ".", false);
}

}  // namespace platform
