#include "platform/controls/typing_rules.h"

#include <algorithm>

namespace platform {

std::u32string KeptInsertion(const TypingRules& rules, std::u32string_view inserted,
                             size_t staying, size_t before) {
  if (rules.single_line) {
    const size_t line_break = inserted.find_first_of(U"\r\n");
    if (line_break != std::u32string_view::npos) inserted = inserted.substr(0, line_break);
  }
  if (rules.max_length > 0) {
    // Text the program set may be longer than the limit: the user may
    // still replace characters as long as the text grows no longer.
    const size_t most = std::max(static_cast<size_t>(rules.max_length), before);
    const size_t room = most > staying ? most - staying : 0;
    if (inserted.size() > room) inserted = inserted.substr(0, room);
  }
  return std::u32string(inserted);
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace platform
