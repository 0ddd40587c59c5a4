#pragma once
// The rules of the edit controls for what the user types, written once for
// every face (both faces ask these for every insertion by the user):
//   - what the user inserts goes in as code page 1251 will hold it
//     (FitTo1251 in platform/text/cp1251.h), so that the field shows what
//     the game files and projects get: é becomes e, 中 becomes "?";
//   - the typing limit holds for typing and pasting, never for text the
//     program sets; an insertion is cut to the room left, and text already
//     over the limit may be shortened or have characters replaced;
//   - a single-line edit keeps what the user inserts up to its first line
//     break;
//   - a memo keeps its lines joined by CR LF.
// Lengths count characters (code points); a memo's line break counts as
// the two characters CR LF of its text, and is never split by the limit.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct TypingRules {
  bool single_line = true;
  int max_length = 0;  // 0 for no limit
};

// What the edit puts in when the user inserts inserted in place of a
// selection; staying characters of the old text (of before) remain. A
// memo's insertion comes back with its line breaks as CR LF.
std::u32string KeptInsertion(const TypingRules& rules, std::u32string_view inserted,
                             size_t staying, size_t before);

// Where a face that sees only the text before and after an edit finds
// what the user inserted: after is head characters of before, then the
// inserted ones, then tail characters of before (its end). selection_start
// and selection_end give the selection before the edit (both the cursor
// when nothing was selected), cursor the cursor after it. When after is the
// selection replaced by text that ends at the cursor, that text is the
// insertion, whatever it begins with; otherwise (undo, redo) the longest
// unchanged head and tail around the cursor are kept and the rest counts
// as inserted. head + tail never exceeds either length.
struct TextChange {
  size_t head = 0;
  size_t tail = 0;
};
TextChange FindChange(std::u32string_view before, std::u32string_view after, size_t cursor,
                      size_t selection_start, size_t selection_end);

// A memo's text with every line break (LF, CR or CR LF) as CR LF.
std::string WithCrLf(std::string_view text);

}  // namespace platform
