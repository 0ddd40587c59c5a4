#pragma once
// Letters with accents and their plain letters, for a text that goes into
// a code page that lacks the accented letter.
namespace platform {

// The letter without its accents (é, ê, ȩ, ṍ → e/o …; Ӂ → Ж) when the
// plain letter is one of code page 1251, or 0. Covers every letter whose
// Unicode canonical decomposition is such a letter followed by combining
// marks only, and the Latin letters with a stroke, which Unicode does not
// decompose: Ø ø Ł ł Đ đ Ħ ħ Ŧ ŧ.
char32_t UnaccentedLetter(char32_t letter);

// A combining accent (the blocks U+0300-036F, U+1AB0-1AFF, U+1DC0-1DFF,
// U+20D0-20FF and U+FE20-FE2F): it belongs to the letter before it.
bool IsCombiningAccent(char32_t cp);

}  // namespace platform
