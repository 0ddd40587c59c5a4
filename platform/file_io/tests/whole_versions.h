#pragma once
// The versions that the writers of the several-writers test put into one
// file: a line "<writer letter> <write number> <length>" and then as many
// of the letter, so that a reader tells a whole version from anything else.
#include <string>

namespace platform::testing {

inline std::string WholeVersion(char letter, int n) {
  const size_t length = 1000 + static_cast<size_t>(n) * 7919 % 20000;
  return std::string(1, letter) + " " + std::to_string(n) + " " + std::to_string(length) + "\n" +
         std::string(length, letter);
}

inline bool IsWholeVersion(const std::string& content) {
  const size_t first = content.find(' ');
  const size_t second = content.find(' ', first + 1);
  const size_t line_end = content.find('\n');
  if (first != 1 || second == std::string::npos || line_end == std::string::npos || line_end < second) return false;
  const int n = std::stoi(content.substr(first + 1, second - first - 1));
  return content == WholeVersion(content[0], n);
}

}  // namespace platform::testing
