#pragma once
// The rules of the classic edit controls for what the user types, written
// once for every face (the Win32 controls have them natively; a face that
// lacks them asks these):
//   - the typing limit holds for typing and pasting, never for text the
//     program sets; an insertion is cut to the room left, and text already
//     over the limit may be shortened or have characters replaced;
//   - a single-line edit keeps what the user inserts up to its first line
//     break;
//   - a memo keeps its lines joined by CR LF.
// Lengths count characters (code points).
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct TypingRules {
  bool single_line = true;
  int max_length = 0;  // 0 for no limit
};

// The part of inserted the edit keeps when the user puts it in place of a
// selection; staying characters of the old text (of before) remain.
std::u32string KeptInsertion(const TypingRules& rules, std::u32string_view inserted,
                             size_t staying, size_t before);

// A memo's text with every line break (LF, CR or CR LF) as CR LF.
std::string WithCrLf(std::string_view text);

}  // namespace platform
