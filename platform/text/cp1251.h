#pragma once
// Code page 1251 text: the single-byte Cyrillic code page the game's files use.
// Logic keeps its texts as 1251 bytes; these conversions are for the edges
// (the window, file names, the system's messages).
#include <string>
#include <string_view>

namespace platform {

// 1251 bytes to UTF-8.
std::string Cp1251ToUtf8(std::string_view text);

// What code page 1251 holds in place of a text, the same on every system
// (the rule for what the user types and for every conversion into 1251):
// a character 1251 has stays as it is (Ё, ў, € and the other letters 1251
// has included); a letter 1251 lacks whose letter without its accents 1251
// has becomes that letter (é → e, ü → u, Ł → l, Ӂ → Ж; platform/text/accents.h);
// a combining accent is left out, so that a letter typed as letter and
// accent becomes the plain letter; every other character becomes "?".
std::u32string FitTo1251(std::u32string_view text);

// UTF-8 to 1251 bytes, by the rule of FitTo1251; malformed UTF-8 bytes
// become "?".
std::string Utf8ToCp1251(std::string_view text);
// Code points to 1251 bytes, by the same rule.
std::string CodePointsToCp1251(std::u32string_view text);

// One 1251 byte as a Unicode code point, and back (0 when it has no byte).
char32_t Cp1251ToCodePoint(unsigned char byte);
int CodePointToCp1251(char32_t cp);  // -1 when 1251 has no such character

// A 1251 text that becomes part of a path, in the system's encoding (UTF-8
// here).
inline std::string TextToPath(std::string_view text) { return Cp1251ToUtf8(text); }

// A path shown inside a 1251 message (an error text, a message box), with
// every letter of its own: where 1251 has every character of the path, its
// 1251 bytes; otherwise the path's UTF-8 between the bytes kPathStart and
// kPathEnd (Shift Out and Shift In), which no 1251 text of ours holds, so
// that the window shows the path as it is (ShownText) and it never passes
// through 1251. A path that is not well-formed UTF-8 goes to 1251 as any
// text does.
inline constexpr char kPathStart = '\x0E';
inline constexpr char kPathEnd = '\x0F';
std::string PathToText(std::string_view path);

// A 1251 text as the window shows it, in UTF-8: the paths in it (above)
// with their own letters.
std::string ShownText(std::string_view text);

// Letter case in 1251 (Latin and Cyrillic letters), for names compared
// without regard to case.
unsigned char LowerCase1251(unsigned char byte);
std::string LowerCase1251(std::string_view text);
bool SameText1251(std::string_view a, std::string_view b);

}  // namespace platform
