#include <gtest/gtest.h>

#include "platform/testing/names_with_own_letters.h"
#include "platform/text/cp1251.h"
#include "platform/text/fnv1a.h"
#include "platform/text/trim.h"
#include "platform/text/utf16.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

TEST(Cp1251, EveryByteSurvivesTheRoundTripThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251, KnownCharacters) {
  struct Case {
    const char* utf8;
    const char* cp1251;
  } cases[] = {
      {"Долг", "\xC4\xEE\xEB\xE3"},
      {"ВСЕ Ёё", "\xC2\xD1\xC5 \xA8\xB8"},
      {"№ … — €", "\xB9 \x85 \x97 \x88"},
      {"ЃЇЎ", "\x81\xAF\xA1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
    EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8) << c.utf8;
  }
}

// The one rule for what 1251 holds in place of a character it lacks, on
// every system and in every field.
TEST(Cp1251, ALetterLosesItsAccentAndAnyOtherCharacterBecomesAQuestionMark) {
  struct Case {
    const char32_t* typed;
    const char32_t* fitted;
  } cases[] = {
      {U"A中B€", U"A?B€"},                   // 1251 has the euro sign
      {U"Tom & Jerry <3 Zoë ✓", U"Tom & Jerry <3 Zoe ?"},
      {U"éèêëàâäüùçñÉÜÅ", U"eeeeaaauucnEUA"},
      {U"ŁłØøĐđĦħŦŧ", U"LlOoDdHhTt"},        // letters with a stroke
      {U"ȘțǍṩẫỹ", U"StAsay"},                 // accents stacked or below
      {U"e\u0301a\u0308\u0323", U"ea"},       // typed as letter and combining accents
      {U"\u0301", U""},                       // an accent on its own
      {U"ЁёЙйЇїЎўҐґЂђ№", U"ЁёЙйЇїЎўҐґЂђ№"},   // letters 1251 has stay as they are
      {U"ӁӒѐѝ", U"ЖАеи"},                     // Cyrillic letters 1251 lacks
      {U"άßæœ½ﬁ≠", U"???????"},               // no plain letter in 1251
      {U"\U0001F600\U00010400", U"??"},        // beyond 16 bits
      {U"", U""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitTo1251(c.typed), c.fitted);
    EXPECT_EQ(CodePointsToCp1251(c.typed), CodePointsToCp1251(c.fitted));
    std::string utf8;
    for (const char32_t* p = c.typed; *p; ++p) AppendUtf8(utf8, *p);
    EXPECT_EQ(Utf8ToCp1251(utf8), CodePointsToCp1251(c.fitted));
  }
  const char32_t lone_surrogate[] = {0xD800, U'x', 0};
  EXPECT_EQ(FitTo1251(lone_surrogate), U"?x");
  // Every character 1251 has is kept.
  std::u32string all;
  for (int b = 0; b < 256; ++b) all += Cp1251ToCodePoint(static_cast<unsigned char>(b));
  EXPECT_EQ(FitTo1251(all), all);
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1251("a日b"), "a?b");
  EXPECT_EQ(Utf8ToCp1251("ä😀"), "a?");
  // Malformed UTF-8, overlong forms and surrogates included: "?" per byte.
  EXPECT_EQ(Utf8ToCp1251("x\xFFy"), "x?y");
  EXPECT_EQ(Utf8ToCp1251("a\xC0\xAF" "b\xC0\x80"), "a??b??");
  EXPECT_EQ(Utf8ToCp1251("\xE0\x80\xAF|\xED\xA0\x80|\xF4\x90\x80\x80"), "???|???|????");
}

// A path inside a 1251 message keeps every letter on its way to the
// window; one that 1251 holds is plain 1251 there.
TEST(Cp1251, APathInAMessageIsShownWithItsOwnLetters) {
  for (const char* name : testing::kNamesWithOwnLetters) {
    const std::string path = std::string("C:\\Games\\") + name + "\\guitar_1.ogg";
    const std::string message = Utf8ToCp1251("Не удалось: \"") + PathToText(path) + "\". Path not found";
    EXPECT_EQ(ShownText(message), "Не удалось: \"" + path + "\". Path not found") << name;
  }
  EXPECT_EQ(PathToText("/music/Ёлки.mp3"), Utf8ToCp1251("/music/Ёлки.mp3"));
  EXPECT_EQ(PathToText("/music/\xFF.mp3"), "/music/?.mp3");  // not UTF-8: as any text
  EXPECT_EQ(PathToText("/a\x0E" "b"), "/a\x0E" "b");
  // A marked piece that is not one stays as the bytes it is.
  EXPECT_EQ(ShownText("a\x0E" "b"), "a\x0E" "b");
  EXPECT_EQ(ShownText("\x0E\xFF\x0F"), "\x0E" "я\x0F");
}

TEST(Cp1251, CaseInsensitiveNamesIncludeCyrillic) {
  EXPECT_TRUE(SameText1251("GameFolder", "gamefolder"));
  EXPECT_TRUE(SameText1251(Utf8ToCp1251("ДОЛГ Ё"), Utf8ToCp1251("долг ё")));
  EXPECT_FALSE(SameText1251("GameFolder ", "GameFolder"));
  EXPECT_EQ(LowerCase1251(Utf8ToCp1251("ЇЎҐ")), Utf8ToCp1251("їўґ"));
}

TEST(Trim, RemovesBytesUpToSpaceFromBothEnds) {
  struct Case {
    std::string in, trimmed, flat;
  } cases[] = {
      {"  a b  ", "a b", "a b"},
      {"\t\r\nid\x01", "id", "id"},
      {"a\r\nb", "a\r\nb", "a  b"},
      {"a\r\nb\r\n", "a\r\nb", "a  b"},
      {"x\ty", "x\ty", "x y"},
      {" \t\r\n", "", ""},
      {"\xA0\xFF", "\xA0\xFF", "\xA0\xFF"},  // high bytes are text
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trim(c.in), c.trimmed) << c.in;
    EXPECT_EQ(FlattenText(c.in), c.flat) << c.in;
  }
}

TEST(Utf8, WellFormedOrNot) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},
      {"C:/Games/Stalker", true},
      {"/home/Jos\xC3\xA9", true},             // é
      {"\xCE\x95\xCE\xBB", true},              // Greek
      {"\xE6\x97\xA5\xE6\x9C\xAC", true},      // 日本
      {"\xF0\x9F\x8E\xB8", true},              // a four-byte character
      {"\xEF\xBF\xBD", true},                  // U+FFFD itself is a character
      {"/\xE8\xE3\xF0\xFB", false},            // "игры" in 1251
      {"\xC3", false},                          // cut off
      {"\xC0\xAF", false},                      // overlong "/"
      {"\xED\xA0\x80", false},                  // a surrogate
      {"\xF4\x90\x80\x80", false},              // past U+10FFFF
      {"\x80", false},                          // a lone continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

TEST(Utf16Le, RoundTripsEveryPlaneAndMendsBrokenUnits) {
  const std::string text = "a\xD0\x96\xE6\x97\xA5\xF0\x9F\x8E\xB8";  // a, Ж, 日, a guitar
  const std::string units("a\0\x16\x04\xE5\x65\x3C\xD8\xB8\xDF", 10);
  EXPECT_EQ(Utf8ToUtf16Le(text), units);
  EXPECT_EQ(Utf16LeToUtf8(units), text);
  // A lone high or low surrogate becomes U+FFFD; an odd last byte is dropped.
  EXPECT_EQ(Utf16LeToUtf8(std::string("\x3C\xD8" "a\0" "\xB8\xDF" "b", 7)),
            "\xEF\xBF\xBD" "a" "\xEF\xBF\xBD");
}

// The published FNV-1a 64 values, and a hash made piece by piece equal to
// the whole: temporary-file names and file fingerprints stay the same from
// version to version and system to system.
TEST(Fnv1a, GivesThePublishedValuesWholeOrInPieces) {
  EXPECT_EQ(Fnv1a(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(Fnv1a("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(Fnv1a("foobar"), 0x85944171f73967e8ull);
  EXPECT_EQ(Fnv1a("bar", Fnv1a("foo")), Fnv1a("foobar"));
}

}  // namespace
}  // namespace platform
