#include "platform/controls/typing_rules.h"

#include <algorithm>

#include "platform/text/cp1251.h"

namespace platform {
namespace {

// Every line break (LF, CR or CR LF) as CR LF, in any kind of string.
template <typename Char>
std::basic_string<Char> LinesWithCrLf(std::basic_string_view<Char> text) {
  std::basic_string<Char> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == Char('\r') || text[i] == Char('\n')) {
      out += Char('\r');
      out += Char('\n');
      if (text[i] == Char('\r') && i + 1 < text.size() && text[i + 1] == Char('\n')) ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::u32string KeptInsertion(const TypingRules& rules, std::u32string_view inserted,
                             size_t staying, size_t before) {
  std::u32string kept = FitTo1251(inserted);
  if (rules.single_line) {
    const size_t line_break = kept.find_first_of(U"\r\n");
    if (line_break != std::u32string::npos) kept.resize(line_break);
  } else {
    kept = LinesWithCrLf(std::u32string_view(kept));
  }
  if (rules.max_length > 0) {
    // Text the program set may be longer than the limit: the user may
    // still replace characters as long as the text grows no longer.
    const size_t most = std::max(static_cast<size_t>(rules.max_length), before);
    const size_t room = most > staying ? most - staying : 0;
    if (kept.size() > room) {
      kept.resize(room);
      // Every CR here begins a CR LF: a line break goes whole or not at all.
      if (!kept.empty() && kept.back() == U'\r') kept.pop_back();
    }
  }
  return kept;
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

std::string WithCrLf(std::string_view text) { return LinesWithCrLf(text); }

}  // namespace platform
