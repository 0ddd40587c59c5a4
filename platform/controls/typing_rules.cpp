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

TextChange FindChange(std::u32string_view before, std::u32string_view after, size_t cursor,
                      size_t selection_start, size_t selection_end) {
  cursor = std::min(cursor, after.size());
  const size_t end_left = after.size() - cursor;  // characters after the cursor
  if (selection_start <= selection_end && selection_end <= before.size() && selection_start <= cursor &&
      end_left == before.size() - selection_end &&
      after.substr(0, selection_start) == before.substr(0, selection_start) &&
      after.substr(cursor) == before.substr(selection_end)) {
    return {selection_start, end_left};
  }
  TextChange change;
  const size_t most_tail = std::min(end_left, before.size());
  while (change.tail < most_tail && after[after.size() - 1 - change.tail] == before[before.size() - 1 - change.tail])
    ++change.tail;
  const size_t most_head = std::min(before.size(), after.size()) - change.tail;
  while (change.head < most_head && after[change.head] == before[change.head]) ++change.head;
  return change;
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
