#include <gtest/gtest.h>

#include "platform/text/cp1251.h"
#include "platform/text/trim.h"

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

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1251("a日b"), "a?b");
  EXPECT_EQ(Utf8ToCp1251("ä😀"), "??");
  // Malformed UTF-8, overlong forms and surrogates included: "?" per byte.
  EXPECT_EQ(Utf8ToCp1251("x\xFFy"), "x?y");
  EXPECT_EQ(Utf8ToCp1251("a\xC0\xAF" "b\xC0\x80"), "a??b??");
  EXPECT_EQ(Utf8ToCp1251("\xE0\x80\xAF|\xED\xA0\x80|\xF4\x90\x80\x80"), "???|???|????");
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

}  // namespace
}  // namespace platform
