// libFuzzer target: an edit's text, a selection, an insertion (or, for an
// undo or redo, any text after), through FindChange and KeptInsertion; the
// result must keep the limit, take no line break in, and keep before's own
// text around the insertion, and put in only what code page 1251 holds.
// Built by scripts/fuzz.sh.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/controls/typing_rules.h"
#include "platform/text/cp1251.h"

namespace {

// A few characters stand for all: letters, both line breaks, one beyond
// 16 bits and its neighbour (same first half in UTF-16), a letter with an
// accent and a combining accent.
constexpr char32_t kAlphabet[] = {U'a', U'b', U'\r', U'\n', 0x1F600, 0x1F601, U'\x0416', U' ', 0xE9, 0x301};

std::u32string Text(const uint8_t*& data, size_t& size, size_t most) {
  std::u32string text;
  if (size == 0) return text;
  size_t n = std::min<size_t>(*data++ % (most + 1), size - 1);
  --size;
  while (n-- > 0 && size > 0) {
    text += kAlphabet[*data++ % std::size(kAlphabet)];
    --size;
  }
  return text;
}

size_t Byte(const uint8_t*& data, size_t& size) {
  if (size == 0) return 0;
  --size;
  return *data++;
}

size_t Breaks(std::u32string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char32_t c) { return c == U'\r' || c == U'\n'; }));
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t mode = Byte(data, size);
  platform::TypingRules rules;
  rules.single_line = (mode & 1) != 0;
  rules.max_length = static_cast<int>(Byte(data, size) % 12);
  const std::u32string before = Text(data, size, 16);
  size_t s = before.empty() ? 0 : Byte(data, size) % (before.size() + 1);
  size_t e = before.empty() ? 0 : Byte(data, size) % (before.size() + 1);
  if (s > e) std::swap(s, e);
  std::u32string after;
  size_t cursor;
  const bool insertion = (mode & 2) == 0;
  if (insertion) {  // the selection replaced by what the user inserts
    const std::u32string inserted = Text(data, size, 16);
    after = before.substr(0, s) + inserted + before.substr(e);
    cursor = s + inserted.size();
  } else {  // an undo or redo: any text, any cursor
    after = Text(data, size, 20);
    cursor = after.empty() ? 0 : Byte(data, size) % (after.size() + 1);
  }

  const platform::TextChange change = platform::FindChange(before, after, cursor, s, e);
  Check(change.head + change.tail <= std::min(before.size(), after.size()));
  const std::u32string_view inserted =
      std::u32string_view(after).substr(change.head, after.size() - change.tail - change.head);
  const std::u32string kept = platform::KeptInsertion(rules, inserted, change.head + change.tail, before.size());
  const std::u32string result = after.substr(0, change.head) + kept + after.substr(after.size() - change.tail);

  Check(platform::FitTo1251(kept) == kept);
  // Around the insertion stands before's own text.
  Check(result.substr(0, change.head) == before.substr(0, change.head));
  Check(result.substr(result.size() - change.tail) == before.substr(before.size() - change.tail));
  // The limit: the text grows no longer than the limit or than it was.
  if (rules.max_length > 0) Check(result.size() <= std::max<size_t>(rules.max_length, before.size()));
  // No line break comes in; for an insertion, a selected one goes.
  if (rules.single_line) {
    Check(Breaks(kept) == 0);
    if (insertion) Check(Breaks(result) <= Breaks(before.substr(0, s)) + Breaks(before.substr(e)));
  }
  // An insertion is judged from the selection it replaced.
  if (insertion) Check(change.head == s);
  return 0;
}
